/*
 * Turns the symbols of the art library into PNG files and two lists. ListPictures checks the
 * symbols and adds their small versions; worker threads then assemble, render and encode those
 * that Stamps finds stale. Faults gather in one Problems object along the way and are thrown near
 * the end, after the lists are written but before old pictures are deleted and the stamps saved.
 */
#include "baker/pictures.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "baker/art_library.h"
#include "baker/files.h"
#include "baker/parallel.h"
#include "baker/picture_document.h"
#include "baker/png_encoder.h"
#include "baker/raster.h"
#include "baker/stamps.h"

namespace nocturo {

namespace fs = std::filesystem;

namespace {

// A box 640 units wide becomes 1080 pixels, so one unit is 1.6875 pixels.
constexpr double kPixelsPerUnit = 1080.0 / 640;

// Raise this when the same document should give different pixels, so that every picture is baked again.
constexpr int kRecipeVersion = 1;

struct ViewBox {
  double x = 0, y = 0, width = 0, height = 0;

  // Scales the origin along with the size: '-10 -20 40 80' at a new width of 20 becomes '-5 -10 20
  // 40'. Needs a width above zero, which ReadViewBox ensures.
  ViewBox ScaledToWidth(double newWidth) const {
    const double scale = newWidth / width;
    return {x * scale, y * scale, newWidth, height * scale};
  }
};

// One file to bake. A symbol with a small version gives two of these, which share the symbol and
// differ in name and box. The symbol's node is a handle into the library, which must outlive it.
struct Picture {
  std::string name;
  ArtElement symbol;
  ViewBox box;
  bool isClue = false;

  fs::path File(const fs::path& out) const { return out / "pictures" / (name + ".png"); }
};

[[noreturn]] void Fail(const ArtElement& symbol, std::string_view why) {
  throw std::runtime_error(
      fmt::format("{}: symbol '{}': {}", symbol.Where(), symbol.node.attribute("id").value(), why));
}

// The four numbers are separated by white space; a comma makes the reading fail.
ViewBox ReadViewBox(const ArtElement& symbol) {
  ViewBox box;
  std::istringstream in(symbol.node.attribute("viewBox").value());
  if (!(in >> box.x >> box.y >> box.width >> box.height) || box.width <= 0 || box.height <= 0) {
    Fail(symbol, "expected viewBox=\"X Y WIDTH HEIGHT\"");
  }
  return box;
}

// Whether the element, or what it draws by reference, is marked `data-clue`: a balloon, a hint's finger.
bool DrawsClue(const ArtLibrary& library, const ArtElement& element, std::set<pugi::xml_node>& seen) {
  // Ends the walk on circular references. An element met again needs no second look: had it led to
  // a clue, the search would have stopped there.
  if (!seen.insert(element.node).second) return false;
  if (element.node.attribute("data-clue")) return true;
  const std::string_view reference = element.node.attribute("href").value();
  if (reference.starts_with('#')) {
    const std::optional<ArtElement> target = library.Find(reference.substr(1), *element.sheet);
    if (target && DrawsClue(library, *target, seen)) return true;
  }
  for (pugi::xml_node child : element.node.children()) {
    if (child.type() == pugi::node_element && DrawsClue(library, {element.sheet, child}, seen)) return true;
  }
  return false;
}

std::vector<Picture> ListPictures(const ArtLibrary& library, Problems& problems) {
  std::vector<Picture> pictures;
  for (const auto& entry : library.Symbols()) {
    problems.Attempt([&] {
      const auto& [name, symbol] = entry;
      // The name becomes a file name and a column of a tab-separated table, and '@' is kept for
      // the small versions made below.
      if (name.empty() || name.find_first_of("/@\t") != name.npos) Fail(symbol, "expected an id without '/' or '@'");
      const ViewBox box = ReadViewBox(symbol);
      std::set<pugi::xml_node> seen;
      pictures.push_back({std::string(name), symbol, box, DrawsClue(library, symbol, seen)});
      if (const pugi::xml_attribute small = symbol.node.attribute("data-small")) {
        // as_double gives 0 for text that is not a number, so this refuses that too. The full-size
        // picture is already listed by now and is still baked.
        if (!(small.as_double() > 0)) Fail(symbol, "expected data-small=\"WIDTH\"");
        // `isClue` stays false here, so small versions do not appear in clues.txt.
        pictures.push_back({fmt::format("{}@small", name), symbol, box.ScaledToWidth(small.as_double())});
      }
    });
  }
  return pictures;
}

// Rounds to the nearest pixel but gives at least one, so a sliver of 0.2 units is still drawable:
// 0.34 rounds to 0 and becomes 1.
int ToPixels(double units) { return std::max(1, static_cast<int>(std::lround(units * kPixelsPerUnit))); }

// Says whether the picture had to be drawn.
bool BakePicture(const Picture& picture, const ArtLibrary& library, const fs::path& out, Stamps& stamps) {
  // Assembled even if the picture turns out to be fresh, because the document is part of the
  // recipe. Its errors already name their place, so this stands outside the `try` below.
  const std::string document = AssemblePicture(library, picture.symbol);
  const int width = ToPixels(picture.box.width);
  const int height = ToPixels(picture.box.height);
  // The size has to be in here: a symbol and its small version have the same document and differ
  // in pixels alone.
  const std::string recipe = fmt::format("{} {} {} {}", kRecipeVersion, width, height, document);
  return stamps.BakeIfStale(picture.File(out), recipe, [&] {
    try {
      Raster raster = RenderSvg(document, width, height);
      // Comes before the encoding, which stores the colour of transparent pixels along with the
      // rest.
      BleedColour(raster);
      WriteIfChanged(picture.File(out), EncodePng(raster));
    } catch (const std::exception& error) {
      Fail(picture.symbol, error.what());
    }
  });
}

}  // namespace

void BakePictures(const fs::path& content, const fs::path& out, int jobs) {
  Problems problems;
  const ArtLibrary library(content / "art", problems);
  const std::vector<Picture> pictures = ListPictures(library, problems);

  Stamps stamps(out, "pictures");
  std::atomic<int> baked = 0;
  // The workers have been joined when this returns, so the count below is final. A picture that
  // was drawn adds 1, a fresh one 0.
  ForEachInParallel(pictures, jobs, problems,
                    [&](const Picture& picture) { baked += BakePicture(picture, library, out, stamps); });
  if (baked > 0) fmt::print("pictures: baked {} of {}\n", baked.load(), pictures.size());

  std::string table, clues;
  std::set<fs::path> files;
  // Goes through all listed pictures, including those whose baking failed or was not needed.
  for (const Picture& picture : pictures) {
    const auto& [x, y, width, height] = picture.box;
    table += fmt::format("{}\t{:g}\t{:g}\t{:g}\t{:g}\n", picture.name, x, y, width, height);
    if (picture.isClue) clues += picture.name + "\n";
    files.insert(picture.File(out));
  }
  WriteIfChanged(out / "pictures.tsv", table);
  // For the playtest's check that nothing in a room is drawn over a clue.
  WriteIfChanged(out / "clues.txt", clues);

  // Pictures of a sheet with a passing fault are not stale: keeping them spares baking them all again.
  problems.ThrowIfAny();
  // Reached when no fault was recorded, so `files` lacks no picture on account of a faulty symbol.
  RemoveStaleFiles(out / "pictures", files);
  stamps.Save();
}

}  // namespace nocturo
