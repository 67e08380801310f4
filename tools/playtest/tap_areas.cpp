#include "playtest/tap_areas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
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
// A tap area that covers this share of the screen is a panel or a "tap anywhere to go on": what lies below it is out
// of play, and presses that pictures above it let through are meant for it.
constexpr float kScreenShare = 0.9f;
// Cells to a side of the bins in which the things that take presses are sorted, for speed.
constexpr int kBin = 8;

// What a cell shows when no picture owns it.
constexpr int kUnseen = -1;
// Under a full-screen tint or panel nothing is in play, however faint the tint.
constexpr int kDimmed = -2;

// A press on what `drawn` draws reaches `taker` instead (null: nothing). `isOwn` when `drawn` takes taps itself.
struct Fault {
  const Object* drawn = nullptr;
  const Object* taker = nullptr;
  bool isOwn = false;

  auto operator<=>(const Fault&) const = default;
};

// A value for every kStep-th pixel of the window.
struct Grid {
  int columns = 0;
  int rows = 0;
  std::vector<int> cells;

  Grid(Vec2 windowSize, int fill)
      : columns((static_cast<int>(windowSize.x) + kStep - 1) / kStep),
        rows((static_cast<int>(windowSize.y) + kStep - 1) / kStep),
        cells(static_cast<std::size_t>(columns) * rows, fill) {}

  std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row) * columns + column; }
  int& At(int column, int row) { return cells[Index(column, row)]; }
};

// The first cell whose pixel lies at or after the pixel.
int FirstCell(int pixel) { return (pixel + kStep - 1) / kStep; }

// The pixels that a quad may touch, as [left, right) and [top, bottom).
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

PixelBox BoxOf(const Quad& quad, const Pixmap& canvas) {
  Vec2 low = quad.corners[0].position, high = low;
  for (const Vertex& corner : quad.corners) {
    low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
    high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
  }
  const Rect bounds = Rect{std::floor(low.x), std::floor(low.y), std::ceil(high.x) - std::floor(low.x) + 1,
                           std::ceil(high.y) - std::floor(low.y) + 1}
                          .Intersection(quad.clip)
                          .Intersection({0, 0, static_cast<float>(canvas.width), static_cast<float>(canvas.height)});
  if (bounds.IsEmpty()) return {};
  return {static_cast<int>(bounds.x), static_cast<int>(bounds.y), static_cast<int>(bounds.Right()),
          static_cast<int>(bounds.Bottom())};
}

bool TakesHits(const Object& object) {
  const Image* image = object.Get<Image>();
  return image && image->hit && image->IsActiveAndEnabled();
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

// Keeps a cell only where the run of its value along its line reaches `reach` cells to either side of it.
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

// One look at the screen.
class Survey {
 public:
  Survey(Engine& engine, SoftwareRenderer& renderer, const std::vector<std::string>& seeThrough);

  std::vector<std::string> Faults();

 private:
  void SortTakers();
  void FindOwners(SoftwareRenderer& renderer, const std::vector<std::string>& seeThrough);
  void Route();
  Grid Judge();
  std::optional<Fault> JudgeCell(int owner, Object* hit);
  std::vector<std::string> Report(const Grid& faults);
  Object* TapTargetOf(Object* object);

  const View& view;
  std::vector<const Object*> drawers;
  const DrawList frame;
  const std::vector<Placement> placements;
  std::map<const Object*, int> order;  // in placements
  Grid owners{frame.size, kUnseen};    // by placement, or kUnseen or kDimmed

  int binColumns = 0;
  std::vector<std::vector<Placement>> bins;
  std::set<const Object*> inPlay;   // what takes taps somewhere
  const Object* catcher = nullptr;  // the topmost tap area that covers the screen

  std::vector<Object*> hits;  // for each cell
  std::map<const Object*, Object*> tapTargets;
  std::map<const Object*, const Object*> standsFor;  // a picture that takes no taps, and the unseen area it shows

  std::vector<Fault> kinds;
  std::map<const Object*, std::pair<int, int>> shares;  // cells drawn, and taken, by tappable things
};

Survey::Survey(Engine& engine, SoftwareRenderer& renderer, const std::vector<std::string>& seeThrough)
    : view(engine.view), frame(engine.BuildFrame(&drawers)), placements(PlaceObjects(engine.world.Root(), view)) {
  for (int i = 0; i < static_cast<int>(placements.size()); ++i) order[placements[i].object] = i;
  SortTakers();
  FindOwners(renderer, seeThrough);
  Route();
}

Object* Survey::TapTargetOf(Object* object) {
  const auto [known, isNew] = tapTargets.try_emplace(object, nullptr);
  if (isNew) known->second = PointerRouter::TapTarget(object);
  return known->second;
}

void Survey::SortTakers() {
  binColumns = (owners.columns + kBin - 1) / kBin;
  const int binRows = (owners.rows + kBin - 1) / kBin;
  bins.resize(static_cast<std::size_t>(binColumns) * binRows);
  const Rect screen = view.toPixels.Bounds(view.visible);
  for (const Placement& placement : placements) {
    if (!TakesHits(*placement.object) || !placement.blocksRaycasts || placement.alpha <= 0) continue;
    const Image& image = placement.object->Require<Image>();
    const Rect area = view.toPixels.Bounds(placement.transform.Bounds(image.HitBox()).Intersection(placement.clip));
    const Rect covered = area.Intersection(screen);
    if (covered.width * covered.height >= kScreenShare * screen.width * screen.height) catcher = placement.object;
    inPlay.insert(TapTargetOf(placement.object));
    const int left = std::max(0, static_cast<int>(area.x) / kStep / kBin);
    const int top = std::max(0, static_cast<int>(area.y) / kStep / kBin);
    const int right = std::min(binColumns - 1, static_cast<int>(area.Right()) / kStep / kBin);
    const int bottom = std::min(binRows - 1, static_cast<int>(area.Bottom()) / kStep / kBin);
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        bins[static_cast<std::size_t>(row) * binColumns + column].push_back(placement);
      }
    }
  }
}

// Draws quad by quad, as the renderer does, to learn whose picture is seen in each cell.
void Survey::FindOwners(SoftwareRenderer& renderer, const std::vector<std::string>& seeThrough) {
  const auto letsThrough = [&](const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
      if (std::ranges::any_of(seeThrough, [&](const std::string& name) { return HasPath(*above, name); })) return true;
    }
    return false;
  };
  const int below = catcher ? order.at(catcher) : -1;
  Pixmap canvas(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y));
  for (std::size_t i = 0; i < frame.quads.size(); ++i) {
    const Object& drawer = *drawers[i];
    const PixelBox box = BoxOf(frame.quads[i], canvas);
    if (box.right <= box.left || box.bottom <= box.top || letsThrough(drawer)) continue;
    renderer.DrawQuad(frame.quads[i], canvas);
    const int owner = order.at(&drawer) < below ? kDimmed : order.at(&drawer);
    const Image* image = drawer.Get<Image>();
    const bool isTint = image && image->stretch;
    for (int row = FirstCell(box.top); row * kStep < box.bottom; ++row) {
      const Pixel* pixels = canvas.Row(row * kStep);
      for (int column = FirstCell(box.left); column * kStep < box.right; ++column) {
        const unsigned alpha = pixels[column * kStep] >> 24;
        if (alpha >= kOpaque) {
          owners.At(column, row) = owner;
        } else if (alpha > 0 && isTint) {
          owners.At(column, row) = kDimmed;
        }
      }
    }
    for (int row = box.top; row < box.bottom; ++row)
      std::fill(canvas.Row(row) + box.left, canvas.Row(row) + box.right, 0);
  }
}

// Presses each cell, and finds for each picture that takes no taps the unseen tap area that most of its presses
// reach: that area stands for it.
void Survey::Route() {
  hits.assign(owners.cells.size(), nullptr);
  std::map<const Object*, std::map<const Object*, int>> areaCounts;
  std::map<const Object*, int> seenCells;
  for (int row = 0; row < owners.rows; ++row) {
    for (int column = 0; column < owners.columns; ++column) {
      const int owner = owners.At(column, row);
      if (owner < 0) continue;
      const Vec2 point = view.ToDesign({column * kStep + 0.5f, row * kStep + 0.5f});
      Object* hit = PointerRouter::Pick(bins[static_cast<std::size_t>(row / kBin) * binColumns + column / kBin], point);
      hits[owners.Index(column, row)] = hit;
      const Object* drawn = placements[owner].object;
      ++seenCells[drawn];
      if (const Object* taker = TapTargetOf(hit); taker && IsUnseenArea(*hit)) ++areaCounts[drawn][taker];
    }
  }
  for (const auto& [drawn, counts] : areaCounts) {
    const auto most = std::ranges::max_element(counts, {}, &std::pair<const Object* const, int>::second);
    if (2 * most->second > seenCells.at(drawn)) standsFor[drawn] = most->first;
  }
}

std::optional<Fault> Survey::JudgeCell(int owner, Object* hit) {
  Object* drawn = placements[owner].object;
  const Object* taker = TapTargetOf(hit);
  const Object* own = TapTargetOf(drawn);
  // A thing's own picture, the parts of it that take presses, and what its unseen area shows are the thing.
  if (own && inPlay.contains(own) && (own == drawn || TakesHits(*drawn) || IsUnseenArea(*own))) {
    auto& [drawnCells, takenCells] = shares[own];
    ++drawnCells;
    // What lies in or on a thing may take the presses around it.
    if (taker && IsWithin(taker, *own)) {
      ++takenCells;
      return std::nullopt;
    }
    return Fault{own, taker ? taker : hit, true};
  }
  // Any other picture, such as a thought bubble, hands its presses on to what lies behind it: that may only be the
  // thing that it belongs to, or the unseen area that stands for it.
  if (!taker || taker == own || hit == catcher || IsWithin(drawn, *taker) || owner < order.at(hit)) return std::nullopt;
  const auto area = standsFor.find(drawn);
  if (area != standsFor.end() && area->second == taker) return std::nullopt;
  return Fault{drawn, taker, false};
}

Grid Survey::Judge() {
  Grid faults(frame.size, kUnseen);
  for (int row = 0; row < owners.rows; ++row) {
    for (int column = 0; column < owners.columns; ++column) {
      const int owner = owners.At(column, row);
      if (owner < 0) continue;
      const std::optional<Fault> fault = JudgeCell(owner, hits[owners.Index(column, row)]);
      if (!fault) continue;
      const auto known = std::ranges::find(kinds, *fault);
      faults.At(column, row) = static_cast<int>(known - kinds.begin());
      if (known == kinds.end()) kinds.push_back(*fault);
    }
  }
  return faults;
}

std::vector<std::string> Survey::Report(const Grid& faults) {
  const float unitsPerCell = kStep / view.toPixels.xAxis.Length();
  const int reach = std::max(1, static_cast<int>(std::lround((kPatch / unitsPerCell - 1) / 2)));
  const std::vector<int> solid = Solid(faults, reach);
  std::map<int, std::pair<int, Rect>> found;  // by kind: cells, and the box around them in design units
  for (int row = 0; row < faults.rows; ++row) {
    for (int column = 0; column < faults.columns; ++column) {
      const int kind = solid[faults.Index(column, row)];
      if (kind < 0) continue;
      auto& [cells, box] = found[kind];
      const Rect square = view.toPixels.Inverse().Bounds(
          {static_cast<float>((column - reach) * kStep), static_cast<float>((row - reach) * kStep),
           static_cast<float>((2 * reach + 1) * kStep), static_cast<float>((2 * reach + 1) * kStep)});
      if (cells++ == 0) box = square;
      const Vec2 low{std::min(box.x, square.x), std::min(box.y, square.y)};
      const Vec2 high{std::max(box.Right(), square.Right()), std::max(box.Bottom(), square.Bottom())};
      box = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
  }

  std::vector<std::pair<int, std::string>> lines;
  for (const auto& [kind, cellsAndBox] : found) {
    const auto& [cells, box] = cellsAndBox;
    const Fault& fault = kinds[kind];
    const std::string where = fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", box.x, box.y, box.width, box.height);
    if (!fault.isOwn) {
      lines.emplace_back(cells, fmt::format("a press on {} in {} reaches {}, which lies behind it",
                                            Describe(fault.drawn), where, Describe(fault.taker)));
      continue;
    }
    const auto [drawnCells, takenCells] = shares.at(fault.drawn);
    if (takenCells >= kNearlyAll * drawnCells) continue;
    lines.emplace_back(
        cells, fmt::format("{} takes the presses on {}% of what it shows; in {} they reach {}", Describe(fault.drawn),
                           100 * takenCells / drawnCells, where, Describe(fault.taker)));
  }
  std::ranges::sort(lines, std::greater{});
  std::vector<std::string> messages;
  for (auto& line : lines) messages.push_back(std::move(line.second));
  return messages;
}

std::vector<std::string> Survey::Faults() { return Report(Judge()); }

}  // namespace

std::vector<std::string> TapAreaCheck::Faults() const { return Survey(engine, renderer, seeThrough).Faults(); }

}  // namespace nocturo
