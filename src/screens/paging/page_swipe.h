#pragma once

#include "core/paging/snap_scroll_rect.h"
#include "engine/input/pointer_router.h"

namespace nocturo {

// The base of a component that turns a paged view, one page at a time, by a swipe anywhere on the screen.
class PageSwipe : public Component {
 public:
  static void Describe(Schema<PageSwipe>& is) { is.Field("scrollRect", &PageSwipe::scrollRect, Lookup::ByType); }

  void OnEnable() override;
  void OnFrame() override;

 private:
  // A frozen view does not follow the finger either.
  virtual bool IsFrozen() const { return false; }
  virtual bool IsCovered() const { return false; }
  void OnSwipe(const Swipe& swipe);

  Ref<SnapScrollRect> scrollRect;
  // The view may have turned the page itself by the time a swipe is reported, so swipes count from this one.
  int pageBeforeSwipe = 0;
};

}  // namespace nocturo
