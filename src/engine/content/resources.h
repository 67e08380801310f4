#pragma once

// Handles to the game's resources. Asking for one that does not exist throws ContentError.

#include <memory>
#include <string>
#include <string_view>

#include "engine/host.h"

namespace nocturo {

class DrawnShape;
struct PictureData;

// An empty Picture draws nothing.
class Picture {
 public:
  Picture() = default;
  explicit Picture(std::string_view name);
  // A picture made while the game runs, centred on its origin, one unit a pixel.
  explicit Picture(const Bitmap& bitmap);
  // Paints such a picture anew, for every copy of it: its rows from `top` on, as many as the bitmap has, and as wide.
  void Repaint(const Bitmap& bitmap, int top);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Picture&) const = default;

  const std::string& Name() const;
  // Where the picture lies about its origin, in design units.
  Rect Box() const;
  // The version baked for lists.
  Picture Small() const;
  // Loads the picture when it is first shown.
  TextureId Texture() const;
  Bitmap ReadPixels() const;
  // Where it draws, read from its pixels when first asked, and kept while its texture is.
  const DrawnShape& Shape() const;

 private:
  friend class Library;
  std::shared_ptr<PictureData> data;
};

struct Sound {
  Sound() = default;
  explicit Sound(std::string_view name);

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Sound&) const = default;
  std::string Path() const { return "sounds/" + name + ".ogg"; }

  std::string name;
  float length = 0;  // seconds
  bool isMusic = false;
};

// A typeface among the baked content, by its file's name: "font". An empty Font stands for that one too.
struct Font {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Font&) const = default;
  std::string Path() const { return (name.empty() ? "font" : name) + ".otf"; }
};

// A file of content/scenes/prefabs, from which Instantiate makes objects.
struct Prefab {
  std::string name;

  std::string Path() const { return "scenes/prefabs/" + name + ".xml"; }
};

}  // namespace nocturo
