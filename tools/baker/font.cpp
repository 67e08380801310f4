/*
 * Cuts a font file down to the characters that the given folders use. BakeFont gathers the
 * characters, describes the result in a recipe string and hands both the recipe and the cutting to
 * Stamps, so that CutTypeface runs when the font is stale. HarfBuzz does the decoding of the texts
 * as well as the subsetting.
 */
#include "baker/font.h"

#include <fmt/format.h>
#include <hb-ot.h>
#include <hb-subset.h>

#include <memory>
#include <set>
#include <span>
#include <stdexcept>

#include "baker/files.h"
#include "baker/stamps.h"

namespace nocturo {

namespace fs = std::filesystem;

namespace {

constexpr char kTypeface[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// The .ttc is a collection of faces, and this index picks one of them.
constexpr unsigned kSimplifiedChineseFace = 2;

// Ties a HarfBuzz object to its destroy function, so that it is released on a throw too. The
// result may hold null, which the callers of the `_or_fail` functions test for.
template <typename Object>
auto Own(Object* object, void (*destroy)(Object*)) {
  return std::unique_ptr<Object, void (*)(Object*)>(object, destroy);
}

// Uses a HarfBuzz buffer purely as a UTF-8 decoder: until a buffer is shaped, `codepoint` holds
// the Unicode character and not a glyph. Bytes that are not valid UTF-8 decode to the replacement
// character, which then counts as in use.
void AddNonAscii(const std::string& text, std::set<hb_codepoint_t>& characters) {
  const auto decoded = Own(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(decoded.get(), text.data(), static_cast<int>(text.size()), 0, -1);
  unsigned count = 0;
  const hb_glyph_info_t* first = hb_buffer_get_glyph_infos(decoded.get(), &count);
  for (const hb_glyph_info_t& character : std::span(first, count)) {
    if (character.codepoint > 0x7f) characters.insert(character.codepoint);
  }
}

std::set<hb_codepoint_t> CharactersInUse(const std::vector<fs::path>& folders) {
  std::set<hb_codepoint_t> characters;
  // These 95 characters are in the font whatever the texts hold, so AddNonAscii can skip ASCII,
  // control characters such as line ends included.
  for (hb_codepoint_t printable = ' '; printable <= '~'; ++printable) characters.insert(printable);
  for (const fs::path& folder : folders) {
    for (const fs::path& file : FindFiles(folder)) AddNonAscii(ReadWholeFile(file), characters);
  }
  return characters;
}

std::string CutTypeface(const std::set<hb_codepoint_t>& characters) {
  const auto file = Own(hb_blob_create_from_file_or_fail(kTypeface), hb_blob_destroy);
  if (!file) throw std::runtime_error(fmt::format("{}: cannot be read; install fonts-noto-cjk", kTypeface));
  const auto face = Own(hb_face_create(file.get(), kSimplifiedChineseFace), hb_face_destroy);

  const auto input = Own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  for (const hb_codepoint_t character : characters) hb_set_add(hb_subset_input_unicode_set(input.get()), character);
  // The game does no shaping, so regional and vertical forms would be dead weight. The licence stays with the font.
  hb_set_clear(hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG));
  hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_NAME_ID), HB_OT_NAME_ID_LICENSE);

  const auto subset = Own(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
  if (!subset) throw std::runtime_error(fmt::format("{}: cannot be cut down", kTypeface));
  const auto blob = Own(hb_face_reference_blob(subset.get()), hb_blob_destroy);
  unsigned size = 0;
  const char* bytes = hb_blob_get_data(blob.get(), &size);
  // The string copies the bytes before `blob` releases them.
  return {bytes, size};
}

}  // namespace

void BakeFont(const std::vector<fs::path>& textFolders, const fs::path& out) {
  const std::set<hb_codepoint_t> characters = CharactersInUse(textFolders);
  // The set is sorted and free of duplicates, so a text edit that brings no new character gives
  // the same recipe. It reads as the path, the face, then code points: '... 2 32 33 34 ...'.
  const std::string recipe = fmt::format("{} {} {}", kTypeface, kSimplifiedChineseFace, fmt::join(characters, " "));
  const fs::path font = out / "font.otf";
  Stamps stamps(out, "font");
  if (stamps.BakeIfStale(font, recipe, [&] { WriteIfChanged(font, CutTypeface(characters)); })) {
    fmt::print("font: {} characters\n", characters.size());
  }
  stamps.Save();
}

}  // namespace nocturo
