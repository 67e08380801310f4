/*
 * Blocks page turning once a stage is selected, and switches a collection slot between its picture
 * and its empty mark.
 */
#include "screens/library/collection_view.h"

#include "core/flow/stage_manager.h"

namespace nocturo {
namespace {

// Fully transparent: both images stay in place and only their colours decide which one is seen.
constexpr Color kUnseen{1, 1, 1, 0};

}  // namespace

bool CollectStageSwipe::IsFrozen() const { return StageManager::isSelected; }

void CollectImage::Describe(Schema<CollectImage>& is) {
  is.Field("collectImage", &CollectImage::collectImage);
  is.Field("noImage", &CollectImage::noImage);
  is.Handler("ShowCollectImage", &CollectImage::ShowCollectImage);
  is.Handler("ShowNoImage", &CollectImage::ShowNoImage);
}

void CollectImage::ShowCollectImage(const Picture& sprite) {
  SetFilled(true);
  // ShowNoImage leaves this picture assigned, merely invisible.
  collectImage->picture = sprite;
}

void CollectImage::SetFilled(bool isFilled) {
  collectImage->color = isFilled ? kWhite : kUnseen;
  noImage->color = isFilled ? kUnseen : kWhite;
}

}  // namespace nocturo
