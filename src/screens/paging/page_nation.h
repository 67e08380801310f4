#pragma once

#include <vector>

#include "core/paging/snap_scroll_rect.h"
#include "engine/ui/image.h"

namespace nocturo {

// The dots under a paged view; the current page's is white.
class PageNation : public Component {
 public:
  static void Describe(Schema<PageNation>& is);

  void onPageScrolled();

  void OnCreate() override { onPageScrolled(); }

 private:
  virtual Color CurrentColor() const { return kWhite; }

  std::vector<Ref<Image>> pages;
  Ref<SnapScrollRect> snapscroll;
};

class PageNationGreen : public PageNation {
 public:
  static void Describe(Schema<PageNationGreen>& is) { is.Base<PageNation>(); }

 private:
  Color CurrentColor() const override { return {120.0f / 255, 1, 0, 1}; }
};

// Serves buttons that turn a paged view to a given page.
class Paging : public Component {
 public:
  static void Describe(Schema<Paging>& is);

  void ScrollTo(int targetPageId);

 private:
  Ref<SnapScrollRect> scroll;
};

}  // namespace nocturo
