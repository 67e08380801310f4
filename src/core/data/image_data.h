#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/library.h"

namespace nocturo {

// The catalogues of the pictures that code puts on screen. Asking for one that is not there throws ContentError.

// Characters, animation frames and room objects.
struct ImageData {
  static void Describe(Schema<ImageData>& is);

  Picture GetCharaSprite(std::string_view name) const;
  Picture GetObjectSprite(std::string_view name) const;

  std::vector<Picture> ListCharaSprite;
  std::vector<Picture> ListObjectSprite;
};

// Items, as the pop-up, the bar and the item library show them.
struct ItemImageData {
  static void Describe(Schema<ItemImageData>& is);

  Picture GetItemSprite(std::string_view name) const;

  std::vector<Picture> ListItemSprite;
};

// The outcome cards and the album's special pictures, by name in the order of their ids.
struct ClearImageData {
  static void Describe(Schema<ClearImageData>& is);

  Picture GetClearSprite(int clearId) const;        // ids count from 1
  Picture GetGameOverSprite(int gameOverId) const;  // likewise
  Picture GetSpecialSprite(int specialId) const;    // from 0, in the current language

  std::vector<std::string> ListClearSprite;
  std::vector<std::string> ListGoSprite;
  std::vector<std::string> ListSPSprite;     // Japanese
  std::vector<std::string> ListSPSprite_us;  // the other languages
};

}  // namespace nocturo
