#include "host/draw/damage.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace nocturo {
namespace {

// The smooth edge of a turned quad reaches a little beyond its corners; a straight one may cover part of a pixel.
constexpr float kTurnedFringe = 2;
constexpr float kStraightFringe = 1;
// What one more rectangle costs, in pixels redrawn: a pass over the draw list and a copy to the screen.
constexpr float kRectangleCost = 2048;
// Beyond this, comparing quads by their places in the list is cheaper and as good.
constexpr int kMostEdits = 96;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

Rect Union(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x);
  const float top = std::min(a.y, b.y);
  return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// Each quad that is not on a shortest way of editing one list into the other, by the greedy algorithm of Myers
// ("An O(ND) difference algorithm and its variations", 1986). False if they differ in more than kMostEdits quads.
bool MarkEdits(std::span<const Quad> old, std::span<const Quad> now, std::vector<bool>& isGone,
               std::vector<bool>& isNew) {
  const int n = static_cast<int>(old.size());
  const int m = static_cast<int>(now.size());
  const int most = std::min(n + m, kMostEdits);
  // The furthest place reached in the old list on each diagonal k = x - y, kept for each number of edits.
  std::vector<int> furthest(2 * most + 3, 0);
  const auto at = [&](std::vector<int>& row, int k) -> int& { return row[k + most + 1]; };
  std::vector<std::vector<int>> history;
  const auto goesDown = [&](std::vector<int>& row, int k, int edits) {
    return k == -edits || (k != edits && at(row, k - 1) < at(row, k + 1));
  };
  for (int edits = 0; edits <= most; ++edits) {
    history.push_back(furthest);
    for (int k = -edits; k <= edits; k += 2) {
      int x = goesDown(furthest, k, edits) ? at(furthest, k + 1) : at(furthest, k - 1) + 1;
      int y = x - k;
      while (x < n && y < m && old[x] == now[y]) ++x, ++y;
      at(furthest, k) = x;
      if (x < n || y < m) continue;
      // Back from the end, one edit at a time.
      for (int step = edits; step > 0; --step) {
        std::vector<int>& before = history[step];
        const int diagonal = x - y;
        const int fromK = goesDown(before, diagonal, step) ? diagonal + 1 : diagonal - 1;
        const int fromX = at(before, fromK);
        const int fromY = fromX - fromK;
        if (fromK == diagonal + 1) {
          isNew[fromY] = true;
        } else {
          isGone[fromX] = true;
        }
        x = fromX;
        y = fromY;
      }
      return true;
    }
  }
  return false;
}

// Adds the rectangle to the set, merged with those for which that costs less than keeping them apart.
void Include(std::vector<Rect>& areas, Rect area) {
  for (bool merged = true; merged;) {
    merged = false;
    for (auto other = areas.begin(); other != areas.end(); ++other) {
      const Rect both = Union(*other, area);
      if (AreaOf(both) <= AreaOf(*other) + AreaOf(area) + kRectangleCost) {
        area = both;
        areas.erase(other);
        merged = true;
        break;
      }
    }
  }
  areas.push_back(area);
}

}  // namespace

Rect Reach(const Quad& quad) {
  Vec2 least = quad.corners[0].position;
  Vec2 most = least;
  for (const Vertex& corner : quad.corners) {
    least = {std::min(least.x, corner.position.x), std::min(least.y, corner.position.y)};
    most = {std::max(most.x, corner.position.x), std::max(most.y, corner.position.y)};
  }
  const bool isTurned = quad.corners[0].position.y != quad.corners[1].position.y ||
                        quad.corners[0].position.x != quad.corners[3].position.x;
  const float fringe = isTurned ? kTurnedFringe : kStraightFringe;
  const Vec2 corner{std::floor(least.x) - fringe, std::floor(least.y) - fringe};
  const Rect box{corner.x, corner.y, std::ceil(most.x) + fringe - corner.x, std::ceil(most.y) + fringe - corner.y};
  return box.Intersection(quad.clip);
}

std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after) {
  const Rect whole{0, 0, after.size.x, after.size.y};
  if (before.size != after.size || before.background != after.background) return {whole};

  // What both frames begin and end with is left out of the comparison.
  std::span<const Quad> old = before.quads;
  std::span<const Quad> now = after.quads;
  while (!old.empty() && !now.empty() && old.front() == now.front()) {
    old = old.subspan(1);
    now = now.subspan(1);
  }
  while (!old.empty() && !now.empty() && old.back() == now.back()) {
    old = old.first(old.size() - 1);
    now = now.first(now.size() - 1);
  }
  // A quad that keeps its place among the others changes no pixel, even if others came or went around it.
  std::vector<bool> isGone(old.size());
  std::vector<bool> isNew(now.size());
  if (!MarkEdits(old, now, isGone, isNew)) {
    for (std::size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
      const bool isSame = i < old.size() && i < now.size() && old[i] == now[i];
      if (i < old.size()) isGone[i] = !isSame;
      if (i < now.size()) isNew[i] = !isSame;
    }
  }
  std::vector<Rect> areas;
  const auto add = [&](const Quad& quad) {
    const Rect area = Reach(quad).Intersection(whole);
    if (!area.IsEmpty()) Include(areas, area);
  };
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (isGone[i]) add(old[i]);
  }
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (isNew[i]) add(now[i]);
  }
  return areas;
}

}  // namespace nocturo
