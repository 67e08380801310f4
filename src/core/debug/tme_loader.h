#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nocturo {

// Reads layered tile maps into grids of numbers. A layer or a cell that does not exist throws std::out_of_range.
class TMELoader : public Component {
 public:
  class Layer2D {
   public:
    Layer2D() = default;
    Layer2D(int width, int height) { Create(width, height); }

    // Replaces the grid by one of zeros.
    void Create(int columns, int rows);
    int& operator()(int y, int x) { return _vals.at(y).at(x); }
    int operator()(int y, int x) const { return _vals.at(y).at(x); }

    int width = 0;
    int height = 0;

   private:
    std::vector<std::vector<int>> _vals;
  };

  static void Describe(Schema<TMELoader>& is) { is.Handler("Loader", &TMELoader::Loader); }

  std::vector<Layer2D> layers;

  // Reads "text/maps/NAME.xml". A missing, malformed or oversized map logs an error and leaves no layers.
  void Loader(const std::string& levelName);
  // Throws ContentError where Loader logs.
  static std::vector<Layer2D> ReadLayers(const Node& document);

  const Layer2D& GetMapList(int layerIndex) const { return layers.at(layerIndex); }
  int GetMapTip(int layerIndex, int x, int y) const { return GetMapList(layerIndex)(y, x); }
  int GetWidth(int layerIndex) const { return GetMapList(layerIndex).width; }
  int GetHeight(int layerIndex) const { return GetMapList(layerIndex).height; }
};

}  // namespace nocturo
