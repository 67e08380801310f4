/*
 * Colours the page markers after the scroll view's current page, and turns the view for buttons.
 * PageNation keeps no page of its own, so the markers change only when onPageScrolled runs.
 */
#include "screens/paging/page_nation.h"

#include "core/sound/se_const.h"
#include "core/sound/sound_control.h"

namespace nocturo {
namespace {

constexpr Color kOtherPage{66.0f / 255, 66.0f / 255, 66.0f / 255, 141.0f / 255};

}  // namespace

void PageNation::Describe(Schema<PageNation>& is) {
  is.Field("pages", &PageNation::pages);
  is.Field("snapscroll", &PageNation::snapscroll, Lookup::ByType);
  is.Handler("onPageScrolled", &PageNation::onPageScrolled);
}

void PageNation::onPageScrolled() {
  // With hIndex 1, pages[1] takes CurrentColor(), which a subclass may override, and the others
  // take kOtherPage.
  for (int i = 0; i < std::ssize(pages); ++i) pages[i]->color = i == snapscroll->hIndex ? CurrentColor() : kOtherPage;
}

void Paging::Describe(Schema<Paging>& is) {
  is.Field("scroll", &Paging::scroll, Lookup::ByType);
  is.Handler("ScrollTo", &Paging::ScrollTo);
}

void Paging::ScrollTo(int targetPageId) {
  PlaySE(SEConst::s_ok);
  scroll->ScrollTo(targetPageId, 0);
}

}  // namespace nocturo
