/*
 * Checks page turning by finger and by call, on pages 640 units wide laid side by side in one
 * content object that moves left by 640 for each page turned.
 */
#include <fmt/format.h>

#include "core/paging/snap_scroll_rect.h"
#include "core_fixture.h"

namespace nocturo {

namespace {

class Paging : public CoreTest {
 protected:
  SnapScrollRect& OpenPages(int count, int startPage) {
    OpenObjects(fmt::format(R"(<object rect="0 0 640 900" hit="true">
                                 <Clip rect="0 0 640 900"/>
                                 <SnapScrollRect hPageNum="{}" hIndex="{}" contentSize="{} 900"/>
                                 <object name="content"/>
                               </object>)",
                            count, startPage, count * 640));
    return The<SnapScrollRect>();
  }

  float PagesScrolled() { return -game.Get("content").position.x / 640; }
};

TEST_F(Paging, ASwipeTurnsOnePageAtMostAndNeverPastTheEnds) {
  // Of 640 units, a swipe of 77 (12%) turns the page and one of 51 (8%) springs back. Even 1200,
  // nearly two widths, turns one page.
  const struct {
    int pages;
    int from;
    float swipe;
    int to;
  } cases[]{{3, 0, -77, 1},  {3, 0, -51, 0}, {3, 1, 77, 0},  {3, 0, -1200, 1},
            {3, 2, -300, 2}, {3, 0, 300, 0}, {1, 0, -300, 0}};
  for (const auto& turn : cases) {
    SCOPED_TRACE(fmt::format("{} from page {} of {}", turn.swipe, turn.from, turn.pages));
    const SnapScrollRect& view = OpenPages(turn.pages, turn.from);
    EXPECT_EQ(PagesScrolled(), turn.from);
    game.Drag({320, 400}, {320 + turn.swipe, 400});
    game.Wait(1);
    EXPECT_EQ(view.hIndex, turn.to);
    EXPECT_EQ(PagesScrolled(), turn.to);
  }
}

TEST_F(Paging, ScrollToReportsTheNewPageBeforeTheGlideBegins) {
  SnapScrollRect& view = OpenPages(3, 0);
  int reports = 0;
  view.onValueChanged.Add([&] { ++reports; });
  // High enough for the glide to finish in a single step, which separates the two reports: one
  // with the content still at page 0, another by the time the glide has ended.
  view.smoothness = 100;
  view.ScrollTo(2, 0);
  game.Step();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(PagesScrolled(), 0);
  game.Step();
  EXPECT_EQ(PagesScrolled(), 2);
  game.Wait(1);
  EXPECT_EQ(reports, 2);
}

}  // namespace

}  // namespace nocturo
