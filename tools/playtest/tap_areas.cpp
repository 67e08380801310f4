#include "playtest/tap_areas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/ui/image.h"
#include "playtest/sight.h"

namespace nocturo {
namespace {

// A pixel belongs to the topmost picture that covers it at least half: soft shadows, glows and the fringe of an
// outline are fainter than that, and what shows through them counts as seen.
constexpr unsigned kOpaque = 128;
// Presses are tried at every other window pixel.
constexpr int kStep = 2;
// A fault counts only where it fills a square this wide, in design units: an outline, an antialiased edge or the
// corner of a round thing that strays over a box by a few units is no fault to a finger.
constexpr float kPatch = 16;

// A tappable thing takes the presses on at least this share of what it shows. The rest may go to what stands in
// front of it with a box a little wider than its picture, as a rectangle around a head of spiky hair must be.
constexpr float kNearlyAll = 0.95f;

// Cells to a side of the bins in which presses are sorted.
constexpr int kBin = 8;

// What a cell shows when no picture owns it.
constexpr int kUnseen = -1;
// Under a full-screen tint, as behind a panel, nothing is in play, however faint the tint.
constexpr int kDimmed = -2;

// A press on what `drawn` draws reaches `taker` instead (null: nothing). `isOwn` when `drawn` takes taps itself.
struct Fault {
  const Object* drawn = nullptr;
  const Object* taker = nullptr;
  bool isOwn = false;

  auto operator<=>(const Fault&) const = default;
};

struct Grid {
  int columns = 0;
  int rows = 0;
  std::vector<int> cells;

  Grid(Vec2 windowSize, int fill)
      : columns((static_cast<int>(windowSize.x) + kStep - 1) / kStep),
        rows((static_cast<int>(windowSize.y) + kStep - 1) / kStep),
        cells(static_cast<std::size_t>(columns) * rows, fill) {}

  int& At(int column, int row) { return cells[static_cast<std::size_t>(row) * columns + column]; }
};

// The pixels that a quad may touch, in the canvas.
struct PixelBox {
  int left, top, right, bottom;  // right and bottom exclusive
};

PixelBox BoxOf(const Quad& quad, const Pixmap& canvas) {
  float left = quad.corners[0].position.x, right = left, top = quad.corners[0].position.y, bottom = top;
  for (const Vertex& corner : quad.corners) {
    left = std::min(left, corner.position.x);
    right = std::max(right, corner.position.x);
    top = std::min(top, corner.position.y);
    bottom = std::max(bottom, corner.position.y);
  }
  const Rect bounds = Rect{std::floor(left), std::floor(top), std::ceil(right) - std::floor(left) + 1,
                           std::ceil(bottom) - std::floor(top) + 1}
                          .Intersection(quad.clip)
                          .Intersection({0, 0, static_cast<float>(canvas.width), static_cast<float>(canvas.height)});
  if (bounds.IsEmpty()) return {0, 0, 0, 0};
  return {static_cast<int>(bounds.x), static_cast<int>(bounds.y), static_cast<int>(bounds.Right()),
          static_cast<int>(bounds.Bottom())};
}

// The first cell whose pixel lies at or after the pixel.
int FirstCell(int pixel) { return (pixel + kStep - 1) / kStep; }

bool IsFullScreenTint(const Object& object) {
  const Image* image = object.Get<Image>();
  return image && image->stretch;
}

// A tap area with nothing of its own to show stands for what is drawn there.
bool IsUnseenArea(const Object& object) {
  const Image* image = object.Get<Image>();
  return image && !image->picture && !image->solid;
}

std::string Describe(const Object* object) {
  if (!object) return "nothing";
  std::string name = PathOf(*object);
  const Image* image = object->Get<Image>();
  if (image && image->picture) name += fmt::format(" ({})", image->picture.Name());
  return name;
}

// Keeps a cell only where runs of its value reach `reach` cells to either side of it along each line.
std::vector<int> Erode(const std::vector<int>& cells, int lines, int length, std::size_t lineStride, std::size_t stride,
                       int reach) {
  std::vector<int> kept(cells.size(), kUnseen);
  for (int line = 0; line < lines; ++line) {
    const auto at = [&](int i) { return line * lineStride + i * stride; };
    for (int start = 0, end = 0; start < length; start = end) {
      for (end = start + 1; end < length && cells[at(end)] == cells[at(start)];) ++end;
      for (int i = start + reach; i < end - reach; ++i) kept[at(i)] = cells[at(i)];
    }
  }
  return kept;
}

// Keeps the cells whose whole square of 2 * reach + 1 cells holds the same fault.
std::vector<int> Solid(const Grid& faults, int reach) {
  const auto columns = static_cast<std::size_t>(faults.columns);
  const std::vector<int> across = Erode(faults.cells, faults.rows, faults.columns, columns, 1, reach);
  return Erode(across, faults.columns, faults.rows, 1, columns, reach);
}

}  // namespace

std::vector<std::string> TapAreaCheck::Faults() {
  std::vector<const Object*> drawers;
  const DrawList frame = engine.BuildFrame(&drawers);
  const View& view = engine.view;
  const std::vector<Placement> placements = PlaceObjects(engine.world.Root(), view);
  std::map<const Object*, int> order;
  for (int i = 0; i < static_cast<int>(placements.size()); ++i) order[placements[i].object] = i;

  // Who owns each cell, as it is drawn.
  Grid owners(frame.size, kUnseen);
  Pixmap canvas(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y));
  for (std::size_t i = 0; i < frame.quads.size(); ++i) {
    const PixelBox box = BoxOf(frame.quads[i], canvas);
    if (box.right <= box.left || box.bottom <= box.top) continue;
    renderer.DrawQuad(frame.quads[i], canvas);
    const bool isTint = IsFullScreenTint(*drawers[i]);
    for (int row = FirstCell(box.top); row * kStep < box.bottom; ++row) {
      const Pixel* pixels = canvas.Row(row * kStep);
      for (int column = FirstCell(box.left); column * kStep < box.right; ++column) {
        const unsigned alpha = pixels[column * kStep] >> 24;
        if (alpha >= kOpaque) {
          owners.At(column, row) = order.at(drawers[i]);
        } else if (alpha > 0 && isTint) {
          owners.At(column, row) = kDimmed;
        }
      }
    }
    for (int row = box.top; row < box.bottom; ++row)
      std::fill(canvas.Row(row) + box.left, canvas.Row(row) + box.right, 0);
  }

  // Where presses land. For speed, each bin of the screen knows what may take a press in it, in drawing order; the
  // rest would be passed over anyway.
  const int binColumns = (owners.columns + kBin - 1) / kBin;
  std::vector<std::vector<Placement>> bins(static_cast<std::size_t>(binColumns) * ((owners.rows + kBin - 1) / kBin));
  for (const Placement& placement : placements) {
    const Image* image = placement.object->Get<Image>();
    if (!image || !image->hit || !image->IsActiveAndEnabled() || !placement.blocksRaycasts || placement.alpha <= 0)
      continue;
    const Rect area = view.toPixels.Bounds(placement.transform.Bounds(image->HitBox()).Intersection(placement.clip));
    const int left = std::max(0, static_cast<int>(area.x) / kStep / kBin);
    const int top = std::max(0, static_cast<int>(area.y) / kStep / kBin);
    const int right = std::min(binColumns - 1, static_cast<int>(area.Right()) / kStep / kBin);
    const int bottom =
        std::min(static_cast<int>(bins.size()) / binColumns - 1, static_cast<int>(area.Bottom()) / kStep / kBin);
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column)
        bins[static_cast<std::size_t>(row) * binColumns + column].push_back(placement);
    }
  }
  std::map<const Object*, Object*> tapTargets;
  const auto tapTarget = [&](Object* object) {
    const auto [known, isNew] = tapTargets.try_emplace(object, nullptr);
    if (isNew) known->second = PointerRouter::TapTarget(object);
    return known->second;
  };
  // A thing whose pictures all take no presses, such as a desk that has been left, is out of play and drawn only.
  std::set<const Object*> inPlay;
  for (const auto& bin : bins) {
    for (const Placement& taker : bin) inPlay.insert(tapTarget(taker.object));
  }

  // Where each cell's press lands, and for each picture that takes no taps itself the unseen tap area that most of
  // its presses reach, which then stands for it.
  std::vector<Object*> hits(owners.cells.size(), nullptr);
  std::map<const Object*, std::map<const Object*, int>> areaCounts;
  std::map<const Object*, int> visibleCells;
  for (int row = 0; row < owners.rows; ++row) {
    for (int column = 0; column < owners.columns; ++column) {
      const int owner = owners.At(column, row);
      if (owner < 0) continue;
      const Vec2 point = view.ToDesign({column * kStep + 0.5f, row * kStep + 0.5f});
      Object* hit = PointerRouter::Pick(bins[static_cast<std::size_t>(row / kBin) * binColumns + column / kBin], point);
      hits[static_cast<std::size_t>(row) * owners.columns + column] = hit;
      const Object* drawn = placements[owner].object;
      ++visibleCells[drawn];
      if (const Object* taker = tapTarget(hit); taker && IsUnseenArea(*hit)) ++areaCounts[drawn][taker];
    }
  }
  std::map<const Object*, const Object*> standsFor;
  for (const auto& [drawn, counts] : areaCounts) {
    const auto most = std::ranges::max_element(counts, {}, &std::pair<const Object* const, int>::second);
    if (2 * most->second > visibleCells.at(drawn)) standsFor[drawn] = most->first;
  }

  std::vector<Fault> kinds;
  std::map<const Object*, std::pair<int, int>> shares;  // drawn, taken
  Grid faults(frame.size, kUnseen);
  for (int row = 0; row < owners.rows; ++row) {
    for (int column = 0; column < owners.columns; ++column) {
      const int owner = owners.At(column, row);
      if (owner < 0) continue;
      Object* hit = hits[static_cast<std::size_t>(row) * owners.columns + column];
      const Object* taker = tapTarget(hit);
      Object* drawn = placements[owner].object;
      std::optional<Fault> fault;
      if (const Object* own = tapTarget(drawn); own && inPlay.contains(own)) {
        auto& [drawnCells, takenCells] = shares[own];
        ++drawnCells;
        // What lies in or on a thing may take the presses around it.
        if (taker == own || (taker && IsWithin(taker, *own))) {
          ++takenCells;
        } else {
          fault = Fault{own, taker ? taker : hit, true};
        }
      } else if (taker && owner > order.at(hit)) {
        const auto area = standsFor.find(drawn);
        if (area == standsFor.end() || area->second != taker) fault = Fault{drawn, taker, false};
      }
      if (!fault) continue;
      const auto known = std::ranges::find(kinds, *fault);
      faults.At(column, row) = static_cast<int>(known - kinds.begin());
      if (known == kinds.end()) kinds.push_back(*fault);
    }
  }

  const float unitsPerCell = kStep / view.toPixels.xAxis.Length();
  const int reach = std::max(1, static_cast<int>(std::lround((kPatch / unitsPerCell - 1) / 2)));
  const std::vector<int> solid = Solid(faults, reach);
  std::map<int, std::pair<int, Rect>> found;  // by kind: cells, and the box around them in design units
  for (int row = 0; row < faults.rows; ++row) {
    for (int column = 0; column < faults.columns; ++column) {
      const int kind = solid[static_cast<std::size_t>(row) * faults.columns + column];
      if (kind < 0) continue;
      auto& [cells, box] = found[kind];
      const Rect square = view.toPixels.Inverse().Bounds(
          {static_cast<float>((column - reach) * kStep), static_cast<float>((row - reach) * kStep),
           static_cast<float>((2 * reach + 1) * kStep), static_cast<float>((2 * reach + 1) * kStep)});
      if (cells++ == 0) {
        box = square;
      } else {
        const float right = std::max(box.Right(), square.Right()), bottom = std::max(box.Bottom(), square.Bottom());
        box.x = std::min(box.x, square.x);
        box.y = std::min(box.y, square.y);
        box.width = right - box.x;
        box.height = bottom - box.y;
      }
    }
  }

  std::vector<std::pair<int, std::string>> lines;
  for (const auto& [kind, cellsAndBox] : found) {
    const auto& [cells, box] = cellsAndBox;
    const Fault& fault = kinds[kind];
    const std::string where = fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", box.x, box.y, box.width, box.height);
    if (fault.isOwn) {
      const auto [drawnCells, takenCells] = shares.at(fault.drawn);
      if (takenCells >= kNearlyAll * drawnCells) continue;
      lines.emplace_back(
          cells, fmt::format("{} takes the presses on {}% of what it draws; in {} they reach {}", Describe(fault.drawn),
                             100 * takenCells / drawnCells, where, Describe(fault.taker)));
    } else {
      lines.emplace_back(cells, fmt::format("a press on {} in {} reaches {}, which lies behind it",
                                            Describe(fault.drawn), where, Describe(fault.taker)));
    }
  }
  std::ranges::sort(lines, std::greater{});
  std::vector<std::string> messages;
  for (auto& line : lines) messages.push_back(std::move(line.second));
  return messages;
}

}  // namespace nocturo
