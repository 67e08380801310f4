/*
 * Looks pictures up in two ways. Characters, objects and items are searched by name in lists of
 * Picture, while outcome cards and special pictures are lists of names that a numeric id indexes.
 * Both helpers throw ContentError instead of returning an empty picture.
 */
#include "core/data/image_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "text/localize_util.h"

namespace nocturo {

namespace {

// Scans from the front, so the first of two pictures with the same name wins.
Picture PictureNamed(const std::vector<Picture>& list, std::string_view name, std::string_view kind) {
  const auto match = std::ranges::find(list, name, &Picture::Name);
  if (match == list.end()) throw ContentError(fmt::format("no {} picture \"{}\"", kind, name));
  return *match;
}

Picture PictureWithId(const std::vector<std::string>& names, int id, int firstId, std::string_view kind) {
  // With three names and a firstId of 1, ids 1 to 3 give indexes 0 to 2, and id 4 throws because 4
  // - 1 is not below 3.
  if (id < firstId || id - firstId >= std::ssize(names)) throw ContentError(fmt::format("no {} picture {}", kind, id));
  return Picture(names[id - firstId]);
}

}  // namespace

void ImageData::Describe(Schema<ImageData>& is) {
  is.Field("ListCharaSprite", &ImageData::ListCharaSprite);
  is.Field("ListObjectSprite", &ImageData::ListObjectSprite);
}

Picture ImageData::GetCharaSprite(std::string_view name) const {
  return PictureNamed(ListCharaSprite, name, "character");
}

Picture ImageData::GetObjectSprite(std::string_view name) const {
  return PictureNamed(ListObjectSprite, name, "object");
}

void ItemImageData::Describe(Schema<ItemImageData>& is) { is.Field("ListItemSprite", &ItemImageData::ListItemSprite); }

Picture ItemImageData::GetItemSprite(std::string_view name) const { return PictureNamed(ListItemSprite, name, "item"); }

void ClearImageData::Describe(Schema<ClearImageData>& is) {
  is.Field("ListClearSprite", &ClearImageData::ListClearSprite);
  is.Field("ListGoSprite", &ClearImageData::ListGoSprite);
  is.Field("ListSPSprite", &ClearImageData::ListSPSprite);
  is.Field("ListSPSprite_us", &ClearImageData::ListSPSprite_us);
}

Picture ClearImageData::GetClearSprite(int clearId) const {
  return PictureWithId(ListClearSprite, clearId, 1, "clear");
}

Picture ClearImageData::GetGameOverSprite(int gameOverId) const {
  return PictureWithId(ListGoSprite, gameOverId, 1, "game-over");
}

Picture ClearImageData::GetSpecialSprite(int specialId) const {
  // The language is read at each call, so an id means the same picture in both lists only if they
  // keep the same order.
  return PictureWithId(LocalizeUtil::Ensure().isJapanese() ? ListSPSprite : ListSPSprite_us, specialId, 0, "special");
}

}  // namespace nocturo
