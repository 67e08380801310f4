/*
 * Turns a swipe into a move of at most one page, counted from the page noted in OnFrame.
 */
#include "screens/paging/page_swipe.h"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

int PagesTurnedBy(Vec2 delta) {
  // A swipe must be more horizontal than vertical: (-30, 30) turns nothing, (-31, 30) turns one
  // page on.
  if (std::abs(delta.x) <= std::abs(delta.y)) return 0;
  return delta.x < 0 ? 1 : -1;
}

}  // namespace

void PageSwipe::OnEnable() {
  WhileEnabled(Swipes(), [this](const Swipe& swipe) { OnSwipe(swipe); });
}

void PageSwipe::OnFrame() {
  pageBeforeSwipe = scrollRect->hIndex;
  scrollRect->SetEnabled(!IsFrozen());
}

void PageSwipe::OnSwipe(const Swipe& swipe) {
  if (IsFrozen() || IsCovered()) return;
  // On the last of 3 pages, 2 + 1 is clamped back to 2.
  scrollRect->ScrollTo(std::clamp(pageBeforeSwipe + PagesTurnedBy(swipe.delta), 0, scrollRect->hPageNum - 1), 0);
}

}  // namespace nocturo
