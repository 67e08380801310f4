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
// A tap area with nothing of its own to show may stretch this far, in design units, past what its thing draws and
// over another picture in front of it: enough for the least tap area around a thing half its size, and a finger's
// slip, but not for a box that takes the presses on a neighbour's arm.
constexpr float kStray = 24;
// A picture that covers this share of the screen is the room itself, over which tap areas stretch as they must.
constexpr float kBackdropShare = 0.5f;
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
  bool isOver = false;  // the taker's tap area lies over `drawn`, but its picture does not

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

// The pixels that drawing the quad may change, as the renderer works them out.
PixelBox BoxOf(const Quad& quad, Canvas canvas) { return FootprintOn(quad, canvas); }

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
  std::optional<Fault> JudgeCell(int column, int row, Object* hit);
  bool IsNear(int column, int row, const Object* taker);
  bool IsOnePiece(const Object& drawn, const Object& taker) const;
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
  std::map<const Object*, std::pair<int, int>> shares;    // cells drawn, and taken, by tappable things
  std::map<const Object*, std::vector<bool>> nearThings;  // for each cell: within kStray of what a taker draws
  std::set<const Object*> backdrops;                      // the rooms' own pictures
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
    if (const Image* image = placement.object->Get<Image>(); image && image->picture) {
      const Rect drawn = view.toPixels.Bounds(placement.transform.Bounds(image->Box())).Intersection(screen);
      if (drawn.width * drawn.height >= kBackdropShare * screen.width * screen.height)
        backdrops.insert(placement.object);
    }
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

// Whether the taker is part of the drawn thing, as a drawer is of its shelf, or of the group that the drawn picture
// belongs to, as the button is of the copier. The room itself is no such group.
bool Survey::IsOnePiece(const Object& drawn, const Object& taker) const {
  if (IsWithin(&taker, drawn)) return true;
  const Object* group = drawn.Parent();
  if (!group || !group->Parent() || !IsWithin(&taker, *group)) return false;
  return std::ranges::none_of(backdrops, [&](const Object* backdrop) { return IsWithin(backdrop, *group); });
}

// Whether what `taker` draws, or a picture that its unseen area stands for, lies within kStray of the cell.
bool Survey::IsNear(int column, int row, const Object* taker) {
  auto [known, isNew] = nearThings.try_emplace(taker);
  std::vector<bool>& near = known->second;
  if (isNew) {
    const float unitsPerCell = kStep / view.toPixels.xAxis.Length();
    const int reach = static_cast<int>(std::lround(kStray / unitsPerCell));
    std::vector<bool> own(owners.cells.size(), false);
    std::map<int, bool> belongs;  // by placement
    for (std::size_t i = 0; i < own.size(); ++i) {
      const int owner = owners.cells[i];
      if (owner < 0) continue;
      const auto [answer, isFirst] = belongs.try_emplace(owner, false);
      if (isFirst) {
        const Object* drawn = placements[owner].object;
        const auto area = standsFor.find(drawn);
        answer->second = IsWithin(drawn, *taker) || (area != standsFor.end() && area->second == taker);
      }
      own[i] = answer->second;
    }
    // Grows what it draws by `reach` cells, across and then down.
    std::vector<bool> across(own.size(), false);
    for (int r = 0; r < owners.rows; ++r) {
      for (int c = 0, last = -3 * reach - 1; c < owners.columns + reach; ++c) {
        if (c < owners.columns && own[owners.Index(c, r)]) last = c;
        if (c - reach >= 0 && c - last <= 2 * reach) across[owners.Index(c - reach, r)] = true;
      }
    }
    near.assign(own.size(), false);
    for (int c = 0; c < owners.columns; ++c) {
      for (int r = 0, last = -3 * reach - 1; r < owners.rows + reach; ++r) {
        if (r < owners.rows && across[owners.Index(c, r)]) last = r;
        if (r - reach >= 0 && r - last <= 2 * reach) near[owners.Index(c, r - reach)] = true;
      }
    }
  }
  return near[owners.Index(column, row)];
}

std::optional<Fault> Survey::JudgeCell(int column, int row, Object* hit) {
  const int owner = owners.At(column, row);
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
  if (!taker || taker == own || hit == catcher || IsWithin(drawn, *taker)) return std::nullopt;
  const auto area = standsFor.find(drawn);
  if (area != standsFor.end() && area->second == taker) return std::nullopt;
  if (owner > order.at(hit)) return Fault{drawn, taker, false};
  // A thing in front may take the presses on it with its picture, or with an unseen area close around what it draws.
  if (!IsUnseenArea(*hit) || backdrops.contains(drawn) || IsOnePiece(*drawn, *taker) || IsNear(column, row, taker)) {
    return std::nullopt;
  }
  return Fault{drawn, taker, false, true};
}

Grid Survey::Judge() {
  Grid faults(frame.size, kUnseen);
  for (int row = 0; row < owners.rows; ++row) {
    for (int column = 0; column < owners.columns; ++column) {
      if (owners.At(column, row) < 0) continue;
      const std::optional<Fault> fault = JudgeCell(column, row, hits[owners.Index(column, row)]);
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
    if (fault.isOver) {
      lines.emplace_back(cells, fmt::format("a press on {} in {} reaches the tap area of {}, far from what it draws",
                                            Describe(fault.drawn), where, Describe(fault.taker)));
      continue;
    }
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
