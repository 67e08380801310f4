/*
 * Turns text into positioned characters and glyph pictures, using FreeType for outlines and
 * libunibreak for line breaks. Layout and drawing both go through Find, which picks the face for a
 * character: the font's own or, where that lacks it, one the device names. Lay works in advances
 * scaled from font units, while GetGlyph rasterises for a whole pixel size and caches the result
 * in texture pages. The glyph cache refers to those pages, so the two are emptied together. Trim
 * does that, and glyphs obtained earlier must not be used after it.
 */
#include "engine/draw/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H
#include <linebreak.h>

#include <algorithm>
#include <utility>

#include "engine/base/strings.h"
#include "engine/content/node.h"

namespace nocturo {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kPagesKept = 3;
// Clear pixels around each glyph keep its neighbours out when it is scaled or turned.
constexpr int kMargin = 1;

// White, so that any colour can tint it.
Bitmap ClearBitmap(int width, int height) {
  // Starting from size_t keeps the product out of int arithmetic.
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height, 255)};
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 0;
  return bitmap;
}

Bitmap WithMargin(const FT_Bitmap& coverage) {
  const int width = static_cast<int>(coverage.width);
  const int height = static_cast<int>(coverage.rows);
  Bitmap bitmap = ClearBitmap(width + 2 * kMargin, height + 2 * kMargin);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Coverage becomes alpha alone. Source rows are stepped by pitch, since FreeType may pad
      // them beyond the width.
      bitmap.pixels[4 * ((y + kMargin) * bitmap.width + x + kMargin) + 3] = coverage.buffer[y * coverage.pitch + x];
    }
  }
  return bitmap;
}

// Replaces the glyph with its stroked outline, or leaves it as it was if no stroker can be made.
// The radius is in 1/64 pixel, so 2 pixels are passed as 128.
void Fatten(FT_Library library, FT_Glyph& glyph, int pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, FT_Fixed{64} * pixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_Stroke(&glyph, stroker, true);
  FT_Stroker_Done(stroker);
}

bool IsBlank(char32_t code) { return code == U' ' || code == U'\n'; }

}  // namespace

Typeface::Typeface(std::string fontFile, Renderer& renderer, Device& device)
    : fontFile(std::move(fontFile)), renderer(renderer), device(device) {
  // FreeType reads the face from these bytes without copying them, so they must come from the
  // member, which lives as long as the face, and not from the moved-from parameter.
  const auto* bytes = reinterpret_cast<const FT_Byte*>(this->fontFile.data());
  if (FT_Init_FreeType(&library) != 0 ||
      FT_New_Memory_Face(library, bytes, std::ssize(this->fontFile), 0, &face) != 0) {
    // The destructor does not run when a constructor throws, so the library is released here.
    FT_Done_FreeType(library);
    throw ContentError("the font is missing or damaged");
  }
}

Typeface::~Typeface() {
  FreePages();
  // This closes the faces opened from the library too, fallbacks included.
  FT_Done_FreeType(library);
}

bool Typeface::Has(char32_t code) const { return FT_Get_Char_Index(face, code) != 0; }

// Unlike Has, this counts fallback faces as well.
bool Typeface::Covers(char32_t code) { return IsBlank(code) || Find(code).index != 0; }

Typeface::Drawn Typeface::Find(char32_t code) {
  const FT_UInt index = FT_Get_Char_Index(face, code);
  if (index != 0 || IsBlank(code)) return {face, index};
  // Misses are remembered too: they map to the font's own face with index 0, its missing-glyph
  // picture, so the device is asked once per character.
  auto [known, isNew] = fallbackOf.try_emplace(code, face);
  if (isNew) known->second = FallbackFor(code);
  return {known->second, FT_Get_Char_Index(known->second, code)};
}

FT_Face Typeface::FallbackFor(char32_t code) {
  const auto nameOr = [](const char* name) { return std::string_view(name ? name : ""); };
  const std::optional<FontFace> found = device.FontWith(code, nameOr(face->family_name), nameOr(face->style_name));
  if (!found) return face;
  // A file that cannot be used stays in the map as null and is not opened again for other
  // characters.
  auto [known, isNew] = fallbacks.try_emplace({found->file, found->index}, nullptr);
  FT_Face& fallback = known->second;
  if (isNew) {
    FT_Face opened = nullptr;
    // Only outlines take every size that a text asks for.
    if (FT_New_Face(library, found->file.c_str(), found->index, &opened) == 0 && FT_IS_SCALABLE(opened)) {
      fallback = opened;
    } else if (opened) {
      FT_Done_Face(opened);
    }
  }
  return fallback && FT_Get_Char_Index(fallback, code) != 0 ? fallback : face;
}

// The result is a fraction of the font size: 1024 units in a face of 2048 per em give 0.5, or 10
// at size 20.
float Typeface::Advance(char32_t code) {
  if (code == U'\n') return 0;
  const auto [drawing, index] = Find(code);
  FT_Fixed units = 0;
  FT_Get_Advance(drawing, index, FT_LOAD_NO_SCALE, &units);
  return static_cast<float>(units) / static_cast<float>(drawing->units_per_EM);
}

TextLayout Typeface::Lay(const TextLayout::Request& request) {
  const std::u32string codes = DecodeUtf8(request.text);
  const std::vector<utf32_t> units(codes.begin(), codes.end());
  std::vector<char> breakAfter(codes.size());
  if (!codes.empty()) set_linebreaks_utf32(units.data(), units.size(), nullptr, breakAfter.data());

  // Where the line that starts here ends: at a "\n", or at the last place that allows it before it grows too wide.
  const auto lineEnd = [&](std::size_t start) {
    float width = 0;
    std::size_t lastBreak = start;
    for (std::size_t i = start; i < codes.size(); ++i) {
      width += Advance(codes[i]) * request.fontSize;
      // Blanks may hang over the edge, and a maxWidth of 0 or less turns wrapping off. With
      // advances of 10 and a limit of 40, "ab cd" overflows at "d" and breaks after the blank.
      const bool overflows = request.maxWidth > 0 && width > request.maxWidth && !IsBlank(codes[i]);
      // A word too long for a line is cut before the character that overflows. Requiring i > start
      // gives each line at least one character, without which the loop in Lay would never advance.
      if (overflows && i > start) return lastBreak > start ? lastBreak : i;
      if (codes[i] == U'\n') return i + 1;
      if (breakAfter[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
    }
    return codes.size();
  };

  TextLayout layout;
  for (std::size_t i = 0; i < codes.size();) {
    const int line = static_cast<int>(layout.lineWidths.size());
    float& width = layout.lineWidths.emplace_back(0);
    float x = 0;
    for (const std::size_t end = lineEnd(i); i < end; ++i) {
      const float advance = Advance(codes[i]) * request.fontSize;
      layout.characters.push_back({codes[i], line, x, advance});
      x += advance;
      // Trailing blanks keep their place in the list but do not count towards the line's width, so
      // "ab " with advances of 10 measures 20.
      if (!IsBlank(codes[i])) width = x;
    }
  }
  return layout;
}

const Typeface::Glyph& Typeface::GetGlyph(char32_t code, int pixelSize, int outline) {
  // The entry is made before drawing, so a blank or a glyph that fails to load is kept as an empty
  // Glyph and not tried again.
  const auto [entry, isNew] = glyphs.try_emplace({code, pixelSize, outline});
  Glyph& glyph = entry->second;
  if (!isNew || IsBlank(code)) return glyph;

  const auto [drawing, index] = Find(code);
  FT_Glyph shape = nullptr;
  FT_Set_Pixel_Sizes(drawing, 0, pixelSize);
  if (FT_Load_Glyph(drawing, index, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(drawing->glyph, &shape) != 0) return glyph;
  if (outline > 0) Fatten(library, shape, outline);
  // On success the outline is destroyed and shape becomes the bitmap glyph; on failure it is still
  // the outline. Either way it is released once below.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    glyph = Pack(WithMargin(drawn->bitmap));
    glyph.box.x = static_cast<float>(drawn->left - kMargin);
    // FreeType measures top upwards from the baseline, while y here grows downwards: a top of 12
    // gives -13 with the margin.
    glyph.box.y = static_cast<float>(-drawn->top - kMargin);
  }
  FT_Done_Glyph(shape);
  return glyph;
}

// Fills pages in shelves, left to right and then down, each shelf as tall as its tallest bitmap.
// At shelfX 1000 a bitmap 30 wide would end at 1030, past 1024, so it opens a new shelf.
Typeface::Glyph Typeface::Pack(const Bitmap& bitmap) {
  if (shelfX + bitmap.width > kPageSize) {
    shelfX = 0;
    shelfY += std::exchange(shelfHeight, 0);
  }
  // An empty list also resets the shelf, so positions left over from freed pages do no harm.
  if (pages.empty() || shelfY + bitmap.height > kPageSize) {
    pages.push_back(renderer.CreateTexture(ClearBitmap(kPageSize, kPageSize)));
    shelfX = shelfY = shelfHeight = 0;
  }
  renderer.UpdateTexture(pages.back(), shelfX, shelfY, bitmap);
  const Rect place{static_cast<float>(shelfX), static_cast<float>(shelfY), static_cast<float>(bitmap.width),
                   static_cast<float>(bitmap.height)};
  shelfX += bitmap.width;
  shelfHeight = std::max(shelfHeight, bitmap.height);
  return {pages.back(), place, Transform::Of({}, 0, Vec2{1, 1} * (1.0f / kPageSize)).Bounds(place)};
}

void Typeface::Trim() {
  // Pages are not dropped singly: once there is a fourth, all go, and glyphs are drawn again as
  // they are asked for.
  if (pages.size() > kPagesKept) FreePages();
}

void Typeface::FreePages() {
  for (const TextureId page : std::exchange(pages, {})) renderer.FreeTexture(page);
  glyphs.clear();
}

}  // namespace nocturo
