#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/schema.h"
#include "engine/host.h"

namespace nocturo {

// The baked content: it knows every picture and sound, reads XML files, and keeps the textures in use.
class Library {
 public:
  // Throws ContentError when there is no content.
  explicit Library(Host& host);

  Picture FindPicture(std::string_view name) const;  // empty if there is none
  Sound FindSound(std::string_view name) const;      // likewise
  std::vector<std::string> PictureNames() const;
  std::vector<std::string> SoundNames() const;
  std::vector<Sound> Music() const;

  // Paths are relative to the content folder: "scenes/title.xml".
  bool Has(std::string_view path) const { return ReadText(path).has_value(); }
  std::optional<std::string> ReadText(std::string_view path) const;
  Node ReadXml(const std::string& path) const;

  // The data asset "settings/NAME.xml", read once and then shared.
  template <Described T>
  std::shared_ptr<const T> LoadAsset(const std::string& name) {
    std::shared_ptr<const void>& known = assets[{name, &TypeOf<T>()}];
    if (!known) {
      auto asset = std::make_shared<T>();
      ReadValue(*asset, ReadXml("settings/" + name + ".xml"), Scope{});
      known = asset;
    }
    return std::static_pointer_cast<const T>(known);
  }

  // Frees the textures of the pictures that were not drawn in the last frame.
  void FreeIdleTextures();
  void BeginFrame() { ++frame; }

 private:
  friend class Picture;

  // The rows of one of the baker's tables, each as its columns.
  std::vector<std::vector<std::string>> ReadTable(const std::string& path, std::size_t columns) const;

  Host& host;
  std::map<std::string, Picture, std::less<>> pictures;
  std::map<std::string, Sound, std::less<>> sounds;
  std::map<std::pair<std::string, const TypeInfo*>, std::shared_ptr<const void>> assets;
  std::int64_t frame = 0;
};

Library& Content();

// A field that refers to a data asset. Unless the scene names another, it is the asset named after its type.
template <class T>
class Asset {
 public:
  const T& operator*() const {
    if (!data) data = Content().LoadAsset<T>(TypeOf<T>().name);
    return *data;
  }
  const T* operator->() const { return &**this; }

  friend void ReadValue(Asset& asset, const Node& node, Scope) { asset.data = Content().LoadAsset<T>(node.text); }

 private:
  mutable std::shared_ptr<const T> data;
};

}  // namespace nocturo
