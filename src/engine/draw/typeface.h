#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/content/resources.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace nocturo {

// A text broken into lines. Lengths are in design units.
struct TextLayout {
  struct Request {
    std::string text;
    Font font;
    float fontSize = 0;
    float maxWidth = 0;  // 0: lines break only at "\n"

    bool operator==(const Request&) const = default;
  };
  struct Character {
    char32_t code;
    int line;
    float x;
    float advance;
  };

  std::vector<Character> characters;
  std::vector<float> lineWidths;
};

// One font file: it measures and breaks text, and keeps the glyphs that were drawn in an atlas.
class Typeface {
 public:
  struct Glyph {
    TextureId texture = kNoTexture;  // none for a blank
    Rect box;                        // pixels from the start of the baseline
    Rect uv;
  };

  Typeface(std::string fontFile, Renderer& renderer);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  bool Has(char32_t code) const;
  TextLayout Lay(const TextLayout::Request& request);
  // With an outline, the glyph fattened by that many pixels.
  const Glyph& GetGlyph(char32_t code, int pixelSize, int outline);
  // Empties an atlas that has grown large, as it does when text changes size.
  void Trim();

 private:
  float Advance(char32_t code) const;
  Glyph Pack(const Bitmap& bitmap);
  void FreePages();

  std::string fontFile;
  Renderer& renderer;
  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* face = nullptr;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
  std::vector<TextureId> pages;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

Typeface& TypefaceOf(const Font& font);

}  // namespace nocturo
