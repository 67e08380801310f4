#pragma once

#include "engine/ui/image.h"
#include "screens/paging/page_swipe.h"

namespace nocturo {

// Turns the pages of a collection view, unless a stage is starting.
class CollectStageSwipe : public PageSwipe {
 public:
  static void Describe(Schema<CollectStageSwipe>& is) { is.Base<PageSwipe>(); }

 private:
  bool IsFrozen() const override;
};

// A slot of a collection view, which shows either a picture or the mark of an empty slot.
class CollectImage : public Component {
 public:
  static void Describe(Schema<CollectImage>& is);

  void ShowCollectImage(const Picture& sprite);
  void ShowNoImage() { SetFilled(false); }

 private:
  void SetFilled(bool isFilled);

  Ref<Image> collectImage;
  Ref<Image> noImage;
};

}  // namespace nocturo
