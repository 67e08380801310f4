#pragma once

#include <optional>

#include "engine/ui/scroll_view.h"

namespace nocturo {

// A scroll view that moves by whole pages: on release it glides to the neighbouring page or back. Its onValueChanged
// also runs when hIndex has changed, whether or not the content moved.
class SnapScrollRect : public ScrollView {
 public:
  static void Describe(Schema<SnapScrollRect>& is);

  SnapScrollRect() { inertia = false; }

  int hIndex = 0;
  int vIndex = 0;
  int hPageNum = 3;
  int vPageNum = 0;
  float smoothness = 10;             // the glide's speed, per second
  float scrollWeight = 0.1f;         // the share of a page that a drag must cover to turn it
  bool forcePositionUpdate = false;  // the next frame aims the glide at the indices

  void ScrollTo(int x, int y);
  bool isDragging() const { return dragging; }

  // Unless the scene gives a content size, each page is as large as the view.
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDragStart(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 private:
  // The normalized distance between pages; none on an axis that does not page, and 0 with a single page.
  static std::optional<float> PerPage(bool axisIsOn, int pageCount);
  std::optional<float> hPerPage() const { return PerPage(horizontal, hPageNum); }
  std::optional<float> vPerPage() const { return PerPage(vertical, vPageNum); }

  Vec2 GetSnapPosition() const;
  void TurnPage(int& index, float position, std::optional<float> perPage) const;
  void Glide();

  Vec2 targetPosition;
  bool dragging = false;
  std::optional<int> reportedIndex;
};

}  // namespace nocturo
