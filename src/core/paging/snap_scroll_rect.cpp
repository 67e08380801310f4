/*
 * Makes a scroll view come to rest on whole pages. The end of a drag or a ScrollTo settles hIndex
 * and vIndex, GetSnapPosition turns them into a normalized target, and OnFrame glides towards it
 * while no drag is on.
 */
#include "core/paging/snap_scroll_rect.h"

#include <algorithm>

#include "engine/time/clock.h"

namespace nocturo {

namespace {

constexpr float kLandingDistance = 0.009f;

}  // namespace

void SnapScrollRect::Describe(Schema<SnapScrollRect>& is) {
  is.Base<ScrollView>();
  is.Field("hIndex", &SnapScrollRect::hIndex);
  is.Field("vIndex", &SnapScrollRect::vIndex);
  is.Field("hPageNum", &SnapScrollRect::hPageNum);
  is.Field("vPageNum", &SnapScrollRect::vPageNum);
  is.Field("smoothness", &SnapScrollRect::smoothness);
  is.Field("scrollWeight", &SnapScrollRect::scrollWeight);
}

void SnapScrollRect::ScrollTo(int x, int y) {
  hIndex = x;
  vIndex = y;
  forcePositionUpdate = true;
}

void SnapScrollRect::OnCreate() {
  // A content size that is already set wins. Otherwise three pages across a clip 400 wide give
  // 1200, and a vPageNum of 0 still counts as one page of height.
  if (contentSize != Vec2{}) return;
  const Vec2 pageCounts{static_cast<float>(hPageNum), static_cast<float>(std::max(vPageNum, 1))};
  contentSize = Owner().Require<Clip>().rect.Size() * pageCounts;
}

void SnapScrollRect::OnStart() {
  ScrollView::OnStart();
  targetPosition = GetSnapPosition();
  // Jumps straight to the starting page, without a glide.
  SetNormalizedPosition(targetPosition);
}

void SnapScrollRect::OnFrame() {
  if (!dragging) Glide();
  // Comes after Glide, so a ScrollTo begins to move the view on the following frame.
  if (std::exchange(forcePositionUpdate, false)) targetPosition = GetSnapPosition();
  ScrollView::OnFrame();
  // The new index is stored before the callbacks run, so each change is reported once, and a
  // ScrollTo made by a callback is reported on a later frame. A change of vIndex alone reports
  // nothing.
  if (std::exchange(reportedIndex, hIndex) != hIndex) onValueChanged();
}

void SnapScrollRect::OnDragStart(const Pointer& pointer) {
  ScrollView::OnDragStart(pointer);
  dragging = true;
}

void SnapScrollRect::OnDragEnd(const Pointer& pointer) {
  ScrollView::OnDragEnd(pointer);
  const Vec2 position = NormalizedPosition();
  TurnPage(hIndex, position.x, hPerPage());
  TurnPage(vIndex, position.y, vPerPage());
  targetPosition = GetSnapPosition();
  dragging = false;
}

std::optional<float> SnapScrollRect::PerPage(bool axisIsOn, int pageCount) {
  if (!axisIsOn || pageCount < 1) return std::nullopt;
  // Three pages lie 0.5 apart. A single page gives 0 instead of dividing by zero, and no value
  // means the axis keeps its current position.
  return pageCount == 1 ? 0 : 1 / static_cast<float>(pageCount - 1);
}

Vec2 SnapScrollRect::GetSnapPosition() const {
  Vec2 snap = NormalizedPosition();
  if (const auto perPage = hPerPage()) snap.x = static_cast<float>(hIndex) * *perPage;
  if (const auto perPage = vPerPage()) snap.y = static_cast<float>(vIndex) * *perPage;
  return snap;
}

// One page at most, however far the drag went. The index has no bounds of its own: a clamped view keeps it in range.
void SnapScrollRect::TurnPage(int& index, float position, std::optional<float> perPage) const {
  if (perPage.value_or(0) == 0) return;
  // With five pages a page is 0.25, so from index 1 a position of 0.35 is 0.4 pages dragged; a
  // scrollWeight of 0.3 turns to page 2, and so would a position of 0.9.
  const float pagesDragged = position / *perPage - static_cast<float>(index);
  if (pagesDragged >= scrollWeight) {
    ++index;
  } else if (pagesDragged <= -scrollWeight) {
    --index;
  }
}

void SnapScrollRect::Glide() {
  const Vec2 position = NormalizedPosition();
  if (position == targetPosition) return;
  // The cap stops a long frame from overshooting: smoothness 10 over 0.2 seconds would give 2.
  const Vec2 next = Lerp(position, targetPosition, std::min(smoothness * Time().Delta(), 1.0f));
  // Each step covers only a fraction of the way, so the last bit is jumped to end the glide.
  SetNormalizedPosition((targetPosition - next).Length() < kLandingDistance ? targetPosition : next);
}

}  // namespace nocturo
