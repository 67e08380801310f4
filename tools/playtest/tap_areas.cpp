#include "playtest/tap_areas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/ui/image.h"
#include "host/draw/footprint.h"
#include "playtest/sight.h"

namespace nocturo {
namespace {

// A pixel belongs to the topmost picture that covers it at least half: soft shadows, glows and the fringe of an
// outline are fainter than that, and what shows through them counts as seen.
constexpr unsigned kOpaque = 128;
// Presses are tried at every other window pixel.
constexpr int kStep = 2;
// How far, in design units, a press may land from what a thing draws and still be meant for it, as the engine takes
// presses beside what a thing draws. A tap area reaches no further past what its thing draws, whatever lies there.
constexpr float kMargin = Image::kFingertip;
// How wide the edge of a picture is, in design units, where antialiasing and outlines leave it unclear whose pixel
// it is: a fault counts only where it reaches further in than that from every side.
constexpr float kEdge = 4;
// A tap area that covers this share of the screen is a panel or a "tap anywhere to go on": what lies below it is out
// of play, and presses that pictures above it let through are meant for it.
constexpr float kScreenShare = 0.9f;
// A picture as large as this share of the screen is the room itself.
constexpr float kBackdropShare = 0.5f;
// A group with this tag is drawn as one thing, such as a mat or a window: a tap area in it may take the presses on
// any of its pictures.
constexpr std::string_view kDrawnAsOne = "drawn-as-one";
// Cells to a side of the bins in which the things that take presses, and the pictures, are sorted, for speed.
constexpr int kBin = 8;

// What a cell shows when no picture owns it.
constexpr int kUnseen = -1;
// Under a full-screen tint or panel nothing is in play, however faint the tint.
constexpr int kDimmed = -2;

// What goes wrong where a press lands on what `drawn` draws.
struct Fault {
  enum Kind {
    kNotTaken,  // `drawn` takes taps, but the press reaches `other` (null: nothing)
    kBehind,    // the press reaches `other`, which lies behind `drawn`
    kFar,       // the press reaches the tap area of `other`, in front, far from what `other` draws
    kCovered,   // `drawn` is a clue, and `other` is drawn over it
  };

  Kind kind = kNotTaken;
  const Object* drawn = nullptr;
  const Object* other = nullptr;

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

// Keeps a cell wherever a true one lies within `reach` cells of it, as the crow flies.
std::vector<bool> Grow(const std::vector<bool>& cells, int columns, int rows, int reach) {
  // The distance along its row to the nearest true cell, up to reach + 1.
  std::vector<int> across(cells.size(), reach + 1);
  for (int row = 0; row < rows; ++row) {
    const std::size_t first = static_cast<std::size_t>(row) * columns;
    for (int column = 0, last = -(reach + 1); column < columns; ++column) {
      if (cells[first + column]) last = column;
      across[first + column] = std::min(reach + 1, column - last);
    }
    for (int column = columns - 1, last = columns + reach; column >= 0; --column) {
      if (cells[first + column]) last = column;
      across[first + column] = std::min(across[first + column], last - column);
    }
  }
  std::vector<bool> grown(cells.size(), false);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      for (int other = std::max(0, row - reach); other <= std::min(rows - 1, row + reach); ++other) {
        const int along = across[static_cast<std::size_t>(other) * columns + column];
        if (along * along + (other - row) * (other - row) <= reach * reach) {
          grown[static_cast<std::size_t>(row) * columns + column] = true;
          break;
        }
      }
    }
  }
  return grown;
}

// One look at the screen.
class Survey {
 public:
  // While a mask is up, which swallows every press and lets the room be seen, only the clues are looked at.
  Survey(Engine& engine, SoftwareRenderer& renderer, const std::vector<std::string>& seeThrough,
         const std::set<std::string>& clues, const Object* mask = nullptr);

  std::vector<std::string> Faults();

 private:
  void SortTakers();
  void FindOwners(SoftwareRenderer& renderer, const std::vector<std::string>& seeThrough,
                  const std::set<std::string>& clues);
  void Route();
  Grid Judge();
  std::optional<Fault> JudgeCell(int column, int row, Object* hit);
  bool IsNear(int column, int row, const Object* taker);
  bool Draws(const Object& taker, const Object& drawn) const;
  std::vector<std::string> Report(const Grid& faults);
  Object* TapTargetOf(Object* object);
  int Reach(float units) const;

  const View& view;
  const Object* mask;
  std::vector<const Object*> drawers;
  const DrawList frame;
  const std::vector<Placement> placements;
  std::map<const Object*, int> order;  // in placements
  Grid owners{frame.size, kUnseen};    // by placement, or kUnseen or kDimmed
  Grid covers{frame.size, kUnseen};    // by placement, where a clue lies below the owner

  int binColumns = 0;
  std::vector<std::vector<Placement>> bins;
  std::set<const Object*> inPlay;   // what takes taps somewhere
  const Object* catcher = nullptr;  // the topmost tap area that covers the screen

  std::vector<Object*> hits;  // for each cell
  std::map<const Object*, Object*> tapTargets;
  std::map<const Object*, const Object*> standsFor;  // a picture that takes no taps, and the unseen area it shows

  std::vector<Fault> kinds;
  std::map<const Object*, std::vector<bool>> nearThings;  // for each cell: within kMargin of what a taker draws
  std::set<const Object*> backdrops;                      // the rooms' own pictures
};

Survey::Survey(Engine& engine, SoftwareRenderer& renderer, const std::vector<std::string>& seeThrough,
               const std::set<std::string>& clues, const Object* mask)
    : view(engine.view),
      mask(mask),
      frame(engine.BuildFrame(&drawers)),
      placements(PlaceObjects(engine.world.Root(), view)) {
  for (int i = 0; i < static_cast<int>(placements.size()); ++i) order[placements[i].object] = i;
  SortTakers();
  FindOwners(renderer, seeThrough, clues);
  Route();
}

Object* Survey::TapTargetOf(Object* object) {
  const auto [known, isNew] = tapTargets.try_emplace(object, nullptr);
  if (isNew) known->second = PointerRouter::TapTarget(object);
  return known->second;
}

// So many design units, in cells.
int Survey::Reach(float units) const {
  return static_cast<int>(std::lround(units * view.toPixels.xAxis.Length() / kStep));
}

void Survey::SortTakers() {
  binColumns = (owners.columns + kBin - 1) / kBin;
  const int binRows = (owners.rows + kBin - 1) / kBin;
  bins.resize(static_cast<std::size_t>(binColumns) * binRows);
  const Rect screen = view.toPixels.Bounds(view.visible);
  for (const Placement& placement : placements) {
    const Image* image = placement.object->Get<Image>();
    if (image && image->picture) {
      // By its whole size, so that a room gliding off the screen stays a room.
      const Rect drawn = view.toPixels.Bounds(placement.transform.Bounds(image->Box()));
      if (drawn.width * drawn.height >= kBackdropShare * screen.width * screen.height)
        backdrops.insert(placement.object);
    }
    Rect area;
    if (TakesHits(*placement.object) && placement.blocksRaycasts && placement.alpha > 0) {
      area = view.toPixels.Bounds(placement.transform.Bounds(image->HitBox()).Intersection(placement.clip));
      const Rect covered = area.Intersection(screen);
      const bool isMask = mask && IsWithin(placement.object, *mask);
      if (!isMask && covered.width * covered.height >= kScreenShare * screen.width * screen.height) {
        catcher = placement.object;
      }
      inPlay.insert(TapTargetOf(placement.object));
    } else if (image && (image->picture || image->solid)) {
      // Where a press lands beside what a thing draws, the engine asks what is drawn in front of it and below.
      area = view.toPixels.Bounds(placement.transform.Bounds(image->Box()).Intersection(placement.clip));
    } else {
      continue;
    }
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

// Draws quad by quad, as the renderer does, to learn whose picture is seen in each cell, and which clue lies below it.
void Survey::FindOwners(SoftwareRenderer& renderer, const std::vector<std::string>& seeThrough,
                        const std::set<std::string>& clues) {
  const auto letsThrough = [&](const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
      if (std::ranges::any_of(seeThrough, [&](const std::string& name) { return HasPath(*above, name); })) return true;
    }
    return false;
  };
  const int below = catcher ? order.at(catcher) : -1;
  const Rect screen = view.toPixels.Bounds(view.visible);
  Grid clueBelow{frame.size, kUnseen};  // the last clue drawn in each cell
  Pixmap canvas(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y));
  for (std::size_t i = 0; i < frame.quads.size(); ++i) {
    const Object& drawer = *drawers[i];
    const PixelBox box = FootprintOn(frame.quads[i], canvas);
    if (box.right <= box.left || box.bottom <= box.top || letsThrough(drawer)) continue;
    renderer.DrawQuad(frame.quads[i], canvas);
    const int owner = order.at(&drawer) < below ? kDimmed : order.at(&drawer);
    const Image* image = drawer.Get<Image>();
    const bool isTint = image && image->stretch;
    // The room's own picture is no clue, though a hand or a balloon may be painted into it.
    const bool isClue =
        image && image->picture && clues.contains(image->picture.Name()) && !backdrops.contains(&drawer);
    // Words written on a clue, and what lies in it, are part of it.
    const bool isPicture = image && (image->picture || image->solid);
    // A tint, a curtain or a picture as large as the screen, such as a scene's fade to black or a cut-in, hides the
    // room and its clues; nothing drawn over it covers them.
    const Rect drawn = Rect{static_cast<float>(box.left), static_cast<float>(box.top),
                            static_cast<float>(box.right - box.left), static_cast<float>(box.bottom - box.top)}
                           .Intersection(screen);
    const bool isScreen = isTint || drawn.width * drawn.height >= kScreenShare * screen.width * screen.height;
    for (int row = FirstCell(box.top); row * kStep < box.bottom; ++row) {
      const Pixel* pixels = canvas.Row(row * kStep);
      for (int column = FirstCell(box.left); column * kStep < box.right; ++column) {
        const unsigned alpha = pixels[column * kStep] >> 24;
        if (alpha >= kOpaque) {
          owners.At(column, row) = owner;
          if (isClue) {
            clueBelow.At(column, row) = owner;
          } else if (isScreen) {
            clueBelow.At(column, row) = kUnseen;
          }
          // A panel or tint over the room covers no clue in it.
          const int clue = clueBelow.At(column, row);
          const bool isCover =
              isPicture && !isClue && owner >= 0 && clue >= 0 && !IsWithin(&drawer, *placements[clue].object);
          covers.At(column, row) = isCover ? clue : kUnseen;
        } else if (alpha > 0 && isTint) {
          owners.At(column, row) = kDimmed;
          covers.At(column, row) = clueBelow.At(column, row) = kUnseen;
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

// Whether the picture is what the taker draws: one of its own, one that its unseen area stands for, or any picture of
// a group drawn as one thing that it belongs to.
bool Survey::Draws(const Object& taker, const Object& drawn) const {
  if (IsWithin(&drawn, taker)) return true;
  if (const auto area = standsFor.find(&drawn); area != standsFor.end() && area->second == &taker) return true;
  for (const Object* group = &drawn; group; group = group->Parent()) {
    if (group->tag == kDrawnAsOne && IsWithin(&taker, *group)) return true;
  }
  return false;
}

// Whether what `taker` draws lies within kMargin of the cell. A tap area with no picture of its own anywhere stands for
// what the room paints under it.
bool Survey::IsNear(int column, int row, const Object* taker) {
  auto [known, isNew] = nearThings.try_emplace(taker);
  std::vector<bool>& near = known->second;
  if (isNew) {
    const bool isBare = !const_cast<Object*>(taker)->Search([](Object& object) {
      const Image* image = object.Get<Image>();
      return image && (image->picture || image->solid);
    });
    // Only where presses reach the taker is it asked, so only that part of the screen is looked at.
    int left = owners.columns, top = owners.rows, right = -1, bottom = -1;
    for (int r = 0; r < owners.rows; ++r) {
      for (int c = 0; c < owners.columns; ++c) {
        Object* hit = hits[owners.Index(c, r)];
        if (hit && (hit == taker || TapTargetOf(hit) == taker)) {
          left = std::min(left, c), top = std::min(top, r), right = std::max(right, c), bottom = std::max(bottom, r);
        }
      }
    }
    const int reach = Reach(kMargin);
    left = std::max(0, left - reach), top = std::max(0, top - reach);
    right = std::min(owners.columns - 1, right + reach), bottom = std::min(owners.rows - 1, bottom + reach);
    const int columns = std::max(0, right - left + 1), rows = std::max(0, bottom - top + 1);
    std::map<int, bool> draws;  // by placement
    std::vector<bool> own(static_cast<std::size_t>(columns) * rows, false);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        const std::size_t i = owners.Index(left + c, top + r);
        const int owner = owners.cells[i];
        if (owner < 0) continue;
        const Object& drawn = *placements[owner].object;
        const auto [answer, isFirst] = draws.try_emplace(owner, false);
        if (isFirst) answer->second = Draws(*taker, drawn);
        own[static_cast<std::size_t>(r) * columns + c] =
            answer->second || (isBare && backdrops.contains(&drawn) && TapTargetOf(hits[i]) == taker);
      }
    }
    const std::vector<bool> grown = Grow(own, columns, rows, reach);
    near.assign(owners.cells.size(), false);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c)
        near[owners.Index(left + c, top + r)] = grown[static_cast<std::size_t>(r) * columns + c];
    }
  }
  return near[owners.Index(column, row)];
}

std::optional<Fault> Survey::JudgeCell(int column, int row, Object* hit) {
  const int owner = owners.At(column, row);
  Object* drawn = placements[owner].object;
  const Object* taker = TapTargetOf(hit);
  const Object* own = TapTargetOf(drawn);
  const bool isInFront = hit && order.at(hit) > owner;
  // A thing's own picture, the parts of it that take presses, and what its unseen area shows are the thing. What lies
  // in or on it may take the presses on it, and so may a thing in front whose tap area reaches a margin past what it
  // draws.
  if (own && inPlay.contains(own) && (own == drawn || TakesHits(*drawn) || IsUnseenArea(*own))) {
    const Object* other = taker ? taker : hit;
    if (taker && IsWithin(taker, *own)) return std::nullopt;
    if (other && isInFront && IsNear(column, row, other)) return std::nullopt;
    return Fault{Fault::kNotTaken, own, other};
  }
  // Any other picture, such as a thought bubble, hands its presses on to what lies behind it: that may only be the
  // thing that it belongs to, or the unseen area that stands for it.
  if (!taker || taker == own || hit == catcher || IsWithin(drawn, *taker)) return std::nullopt;
  const auto area = standsFor.find(drawn);
  if (area != standsFor.end() && area->second == taker) return std::nullopt;
  if (!isInFront) return Fault{Fault::kBehind, drawn, taker};
  // A thing in front takes the presses on it only a margin past what it draws, whatever lies there.
  if (IsNear(column, row, taker)) return std::nullopt;
  return Fault{Fault::kFar, drawn, taker};
}

Grid Survey::Judge() {
  Grid faults(frame.size, kUnseen);
  const auto mark = [&](int column, int row, const Fault& fault) {
    const auto known = std::ranges::find(kinds, fault);
    faults.At(column, row) = static_cast<int>(known - kinds.begin());
    if (known == kinds.end()) kinds.push_back(fault);
  };
  for (int row = 0; row < owners.rows; ++row) {
    for (int column = 0; column < owners.columns; ++column) {
      const int owner = owners.At(column, row);
      if (owner < 0) continue;
      if (const int clue = covers.At(column, row); clue >= 0) {
        mark(column, row, {Fault::kCovered, placements[clue].object, placements[owner].object});
      } else if (const std::optional<Fault> fault =
                     mask ? std::nullopt : JudgeCell(column, row, hits[owners.Index(column, row)])) {
        mark(column, row, *fault);
      }
    }
  }
  return faults;
}

std::vector<std::string> Survey::Report(const Grid& faults) {
  const int reach = std::max(1, Reach(kEdge));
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
    const std::string drawn = Describe(fault.drawn), other = Describe(fault.other);
    switch (fault.kind) {
      case Fault::kNotTaken:
        lines.emplace_back(cells, fmt::format("a press on {} in {} reaches {}", drawn, where, other));
        break;
      case Fault::kBehind:
        lines.emplace_back(cells,
                           fmt::format("a press on {} in {} reaches {}, which lies behind it", drawn, where, other));
        break;
      case Fault::kFar:
        lines.emplace_back(cells,
                           fmt::format("a press on {} in {} reaches the tap area of {}, more than {:g} units from "
                                       "what it draws",
                                       drawn, where, other, kMargin));
        break;
      case Fault::kCovered:
        lines.emplace_back(cells, fmt::format("the clue {} is covered by {} in {}", drawn, other, where));
        break;
    }
  }
  std::ranges::sort(lines, std::greater{});
  std::vector<std::string> messages;
  for (auto& line : lines) messages.push_back(std::move(line.second));
  return messages;
}

std::vector<std::string> Survey::Faults() { return Report(Judge()); }

}  // namespace

std::vector<std::string> TapAreaCheck::Faults() const { return Survey(engine, renderer, seeThrough, clues).Faults(); }

std::vector<std::string> TapAreaCheck::CoveredClues(const Object& mask) const {
  return Survey(engine, renderer, seeThrough, clues, &mask).Faults();
}

}  // namespace nocturo
