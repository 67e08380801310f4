#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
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

// One font file: it measures and breaks text, and keeps the glyphs that were drawn in an atlas. A character that the
// file lacks is measured and drawn from a face of the device's fonts that has it, at the same size on the same
// baseline.
class Typeface {
 public:
  struct Glyph {
    TextureId texture = kNoTexture;  // none for a blank
    Rect box;                        // pixels from the start of the baseline
    Rect uv;
  };

  Typeface(std::string fontFile, Renderer& renderer, Device& device);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  // Whether the font file itself has the character.
  bool Has(char32_t code) const;
  // Whether the file or a fallback face has it. With none, the file's mark for a missing glyph is drawn.
  bool Covers(char32_t code);
  TextLayout Lay(const TextLayout::Request& request);
  // With an outline, the glyph fattened by that many pixels.
  const Glyph& GetGlyph(char32_t code, int pixelSize, int outline);
  // Empties an atlas that has grown large, as it does when text changes size.
  void Trim();

 private:
  // A face that draws the character, and its glyph there.
  struct Drawn {
    FT_FaceRec_* face;
    unsigned index;
  };

  Drawn Find(char32_t code);
  FT_FaceRec_* FallbackFor(char32_t code);
  float Advance(char32_t code);
  Glyph Pack(const Bitmap& bitmap);
  void FreePages();

  std::string fontFile;
  Renderer& renderer;
  Device& device;
  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* face = nullptr;
  // Opened when first needed, and kept with the library; nothing for a file that cannot be used.
  std::map<std::pair<std::filesystem::path, int>, FT_FaceRec_*> fallbacks;
  // The face that draws each character that the file lacks: the file itself where no fallback has it.
  std::unordered_map<char32_t, FT_FaceRec_*> fallbackOf;
  std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
  std::vector<TextureId> pages;
  int shelfX = 0;
  int shelfY = 0;
  int shelfHeight = 0;
};

Typeface& TypefaceOf(const Font& font);

}  // namespace nocturo
