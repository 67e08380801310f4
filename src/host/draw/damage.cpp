#include "host/draw/damage.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace nocturo {
namespace {

// What one more rectangle costs, in pixels redrawn: a pass over the draw list and a copy to the screen.
constexpr float kRectangleCost = 2048;
// Beyond this, comparing quads by their places in the list is cheaper and as good.
constexpr int kMostEdits = 96;
// The rows of the screen in each band of a quad's damage.
constexpr float kBandRows = 32;

// From a place in the quad, 0 0 at its first corner and 1 1 at its third, to the window and to its texture's uv.
Transform FromShare(const Quad& quad) {
  const Vec2 first = quad.corners[0].position;
  return {quad.corners[1].position - first, quad.corners[3].position - first, first};
}
Transform ToUv(const Quad& quad) {
  const Vec2 first = quad.corners[0].uv;
  return {quad.corners[1].uv - first, quad.corners[3].uv - first, first};
}

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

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
      const Rect both = other->Union(area);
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

Rect Reach(const Quad& quad) { return Footprint(quad).Within(PixelsIn(quad.clip)).ToRect(); }

Rect Reach(const Quad& quad, const Rect& visible) {
  const Rect whole = Reach(quad);
  if (visible.IsEmpty()) return {};
  const Transform toUv = ToUv(quad);
  if (toUv.IsFlat()) return whole;
  return Footprint(quad, toUv.Inverse().Bounds(visible)).ToRect().Intersection(whole);
}

void AddBands(const Quad& quad, const Rect& reach, const Pixmap& level, std::vector<Rect>& bands) {
  if (reach.IsEmpty()) return;
  const Vec2 size{static_cast<float>(level.width), static_cast<float>(level.height)};
  const Transform fromShare = FromShare(quad);
  const Transform toUv = ToUv(quad);
  // To texels, in which the centre of the first is 0 0, as the filter reads them.
  const Transform toTexels{toUv.xAxis * size, toUv.yAxis * size, toUv.origin * size - Vec2{0.5f, 0.5f}};
  if (level.shown.empty() || fromShare.IsFlat() || toTexels.IsFlat() || reach.height <= kBandRows) {
    bands.push_back(reach);
    return;
  }
  const Transform fromScreen = toTexels * fromShare.Inverse();
  const Transform toShare = toTexels.Inverse();
  const int lastRow = level.height - 1;
  const auto rowAt = [&](float texels) {
    return static_cast<int>(std::clamp(std::floor(texels), 0.0f, static_cast<float>(lastRow)));
  };
  for (int number = 0; reach.y + static_cast<float>(number) * kBandRows < reach.Bottom(); ++number) {
    const float top = reach.y + static_cast<float>(number) * kBandRows;
    const Rect band{reach.x, top, reach.width, std::min(kBandRows, reach.Bottom() - top)};
    // Where the pixels of the band sample, give or take a texel for rounding. A sample reads the texels at and after
    // it, and one beyond the edge reads the edge.
    const Rect read = fromScreen.Bounds(band);
    const ShownBox showing = ShownAcross(level.shown, rowAt(read.y - 1), rowAt(read.Bottom() + 2));
    if (showing.IsEmpty()) continue;
    const int shownBottom = showing.bottom - 1;
    // The samples that may read a texel that shows.
    const float fromX = showing.left == 0 ? read.x - 1 : std::max(read.x - 1, static_cast<float>(showing.left - 2));
    const float toX = showing.right == level.width ? read.Right() + 1
                                                   : std::min(read.Right() + 1, static_cast<float>(showing.right + 1));
    const float fromY = showing.top == 0 ? read.y - 1 : std::max(read.y - 1, static_cast<float>(showing.top - 2));
    const float toY =
        shownBottom == lastRow ? read.Bottom() + 1 : std::min(read.Bottom() + 1, static_cast<float>(shownBottom + 2));
    if (fromX >= toX || fromY >= toY) continue;
    const Rect shown =
        Footprint(quad, toShare.Bounds({fromX, fromY, toX - fromX, toY - fromY})).ToRect().Intersection(band);
    if (!shown.IsEmpty()) bands.push_back(shown);
  }
}

void Reaches::Clear() {
  wholes.clear();
  parts.clear();
  ends.clear();
  revisions.clear();
}

void Reaches::Add(const Rect& whole, std::span<const Rect> parts, int revision) {
  wholes.push_back(whole);
  this->parts.insert(this->parts.end(), parts.begin(), parts.end());
  ends.push_back(this->parts.size());
  revisions.push_back(revision);
}

std::span<const Rect> Reaches::Parts(std::size_t quad) const {
  const std::size_t from = quad == 0 ? 0 : ends[quad - 1];
  return std::span(parts).subspan(from, ends[quad] - from);
}

std::vector<Rect> ChangedAreas(const Reaching& before, const Reaching& after, const TextureChanges& changes) {
  const Rect whole{0, 0, after.frame.size.x, after.frame.size.y};
  if (before.frame.size != after.frame.size || before.frame.background != after.frame.background) return {whole};

  // What both frames begin and end with is left out of the comparison.
  std::span<const Quad> old = before.frame.quads;
  std::span<const Quad> now = after.frame.quads;
  std::size_t common = 0;
  while (common < old.size() && common < now.size() && old[common] == now[common]) ++common;
  old = old.subspan(common);
  now = now.subspan(common);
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
  const auto include = [&](std::span<const Rect> parts) {
    for (const Rect& part : parts) {
      const Rect area = part.Intersection(whole);
      if (!area.IsEmpty()) Include(areas, area);
    }
  };
  // A quad that kept its place changes pixels only where its texture changed under it.
  std::vector<Rect> changed;
  const auto compare = [&](std::size_t was, std::size_t is) {
    const int since = before.reaches.Revision(was);
    if (since == after.reaches.Revision(is)) return;
    changed.clear();
    if (since >= 0 && changes && changes(after.frame.quads[is], since, changed)) return include(changed);
    include(before.reaches.Parts(was));
    include(after.reaches.Parts(is));
  };
  const std::size_t ends = before.frame.quads.size() - common - old.size();
  for (std::size_t i = 0; i < common; ++i) compare(i, i);
  for (std::size_t was = 0, is = 0; was < old.size() || is < now.size();) {
    if (was < old.size() && isGone[was]) {
      include(before.reaches.Parts(common + was++));
    } else if (is < now.size() && isNew[is]) {
      include(after.reaches.Parts(common + is++));
    } else {
      compare(common + was++, common + is++);
    }
  }
  for (std::size_t i = 0; i < ends; ++i) compare(common + old.size() + i, common + now.size() + i);
  return areas;
}

}  // namespace nocturo
