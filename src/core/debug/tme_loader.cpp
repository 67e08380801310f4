/*
 * Turns an XML tile map into grids of integers. Loader clears the old layers, reads the file and
 * hands the document to ReadLayers, which walks the tree and reads each layer element that lies
 * directly in a map element. Sizes, row lengths and the number of layers are checked on the way,
 * and a breach is raised as a ContentError, which Loader logs.
 */
#include "core/debug/tme_loader.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/base/log.h"
#include "engine/content/library.h"

namespace nocturo {

namespace {

constexpr int kLongestSide = 1024;
// An empty layer takes a line to write and can take megabytes to hold.
constexpr int kMostLayers = 32;

// The pieces of a text between separators, without the blank ones.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    // "1,2," gives two pieces, so a comma or a line break at the end adds no cell or row.
    if (!SplitWords(piece).empty()) pieces.push_back(piece);
  }
  return pieces;
}

int ReadNumber(const Node& node) {
  const std::vector<std::string> words = SplitWords(node.text);
  if (words.size() != 1) node.Fail(fmt::format("expected one number, not \"{}\"", node.text));
  int number = 0;
  ReadValue(number, node.WithText(words.front()), Scope{});
  return number;
}

int ReadSide(const Node& element, std::string_view name) {
  const int cells = ReadNumber(element.RequiredAttribute(name));
  // Runs before the grid is allocated, where a negative side would turn into a huge vector size.
  if (cells < 0 || cells > kLongestSide) element.Fail(fmt::format("a layer's {} must be 0 to {}", name, kLongestSide));
  return cells;
}

TMELoader::Layer2D ReadLayer(const Node& element) {
  TMELoader::Layer2D layer(ReadSide(element, "width"), ReadSide(element, "height"));
  if (element.children.empty()) element.Fail("a layer needs an element with its cells");
  const Node& data = element.children.front();

  const std::vector<std::string> rows = Split(data.text, '\n');
  // Too few rows or cells are allowed, and the rest of the grid stays 0. Too many are refused
  // here, because operator() would throw std::out_of_range, which Loader does not catch.
  if (std::ssize(rows) > layer.height) data.Fail("more rows than the layer is high");
  for (int y = 0; y < std::ssize(rows); ++y) {
    const std::vector<std::string> cells = Split(rows[y], ',');
    if (std::ssize(cells) > layer.width) data.Fail(fmt::format("row {} is longer than the layer is wide", y + 1));
    for (int x = 0; x < std::ssize(cells); ++x) layer(y, x) = ReadNumber(data.WithText(cells[x]));
  }
  return layer;
}

void CollectLayers(const Node& element, std::vector<TMELoader::Layer2D>& layers) {
  for (const Node& child : element.children) {
    if (element.name == "map" && child.name == "layer") {
      // Tested before the layer is read, so no grid is built for a 33rd one.
      if (std::ssize(layers) == kMostLayers) child.Fail(fmt::format("more than {} layers", kMostLayers));
      layers.push_back(ReadLayer(child));
    } else {
      CollectLayers(child, layers);
    }
  }
}

}  // namespace

void TMELoader::Layer2D::Create(int columns, int rows) {
  width = columns;
  height = rows;
  _vals.assign(rows, std::vector<int>(columns));
}

void TMELoader::Loader(const std::string& levelName) {
  // Cleared first, since a throw skips the assignment below and would leave the previous map in
  // place.
  layers.clear();
  try {
    layers = ReadLayers(Content().ReadXml("text/maps/" + levelName + ".xml"));
  } catch (const ContentError& error) {
    LogError(fmt::format("tile map \"{}\": {}", levelName, error.what()));
  }
}

std::vector<TMELoader::Layer2D> TMELoader::ReadLayers(const Node& document) {
  std::vector<Layer2D> found;
  CollectLayers(document, found);
  return found;
}

}  // namespace nocturo
