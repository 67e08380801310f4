#include "host/draw/drawn_pictures.h"

#include <algorithm>
#include <bit>

#include "host/draw/blend.h"

namespace nocturo {
namespace {

// Under X the server copies the changed rectangles out of the window's surface after each frame, so a line of it that
// the game draws again must first come back from the cache of the processor that read it: in the busiest rooms that
// costs about as much again as the drawing when the two run on processors far apart, and next to nothing on the same
// one. Laying a kept picture mostly waits for those lines, so the rows a few below the one being laid are asked for
// first, and their lines come back side by side rather than one by one.
constexpr int kRowsAhead = 3;
constexpr std::ptrdiff_t kCacheLine = 64;  // bytes

void FetchEarly(const Pixel* row, int left, int right) {
  const auto* end = reinterpret_cast<const char*>(row + right);
  for (const auto* line = reinterpret_cast<const char*>(row + left); line < end; line += kCacheLine) {
    __builtin_prefetch(line);
  }
}

}  // namespace

std::size_t DrawnPictures::Hash::operator()(const Key& key) const {
  std::size_t hash = std::hash<int>()(key.quad.texture) ^ std::hash<int>()(key.revision) << 1;
  const auto add = [&](float value) {
    // Adding zero makes -0 and 0 alike, as they compare.
    hash = (hash ^ std::bit_cast<std::uint32_t>(value + 0.0f)) * 0x100000001b3;
  };
  for (const Vertex& corner : key.quad.corners) {
    for (const float value : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y, corner.color.r,
                              corner.color.g, corner.color.b, corner.color.a})
      add(value);
  }
  return hash;
}

DrawnPictures::Key DrawnPictures::KeyOf(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas) {
  Key key{quad,
          revision,
          texture ? texture->width : 0,
          {static_cast<float>(canvas.width), static_cast<float>(canvas.height)}};
  key.quad.clip = {};
  return key;
}

std::size_t DrawnPictures::MostBytes(Canvas canvas) {
  const std::size_t canvasBytes = std::size_t{sizeof(Pixel)} * canvas.width * canvas.height;
  return std::max(kMostBytes, kMostCanvases * canvasBytes);
}

DrawnPictures::Use DrawnPictures::UseOf(const Key& key) {
  const auto [found, isNew] = pictures.try_emplace(key);
  Picture& picture = found->second;
  if (isNew || picture.lastUse != drawing) {
    picture.isBack = !isNew;
    picture.isStill = !isNew && picture.lastUse == drawing - 1;
    picture.lastUse = drawing;
  }
  return {picture, picture.isBack, picture.isStill};
}

void DrawnPictures::Rasterise(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas, Hidden hidden) {
  if (texture && texture->pixels.empty()) return;
  const QuadScan scan(quad, texture);
  if (scan.IsEvenFill()) return Lay(quad, scan, row, canvas, hidden);
  const auto [picture, isBack, isStill] = UseOf(KeyOf(quad, revision, texture, canvas));
  if (!picture.IsReady()) {
    if (!isBack || (!isStill && keptBytes >= MostBytes(canvas))) return Lay(quad, scan, row, canvas, hidden);
    const PixelBox box = scan.Reach().Within(AllOf(canvas));
    if (box.IsEmpty()) return;
    if (box.Width() > kWidest) return Lay(quad, scan, row, canvas, hidden);
    picture.left = box.left;
    picture.top = box.top;
    picture.width = box.Width();
    picture.height = box.bottom - box.top;
    if (row.size() < static_cast<std::size_t>(picture.width)) row.resize(picture.width);
    for (int y = box.top; y < box.bottom; ++y) {
      scan.Shade(y, box.left, box.right, row.data());
      picture.firstRuns.push_back(picture.runs.size());
      AddRuns(row.data(), picture.width, picture);
    }
    picture.firstRuns.push_back(picture.runs.size());
    picture.pixels.shrink_to_fit();
    picture.runs.shrink_to_fit();
    picture.opaque.shrink_to_fit();
    if (isStill) standing.push_back(&picture);
    keptBytes += picture.Bytes();
  }
  const PixelBox clip = ClipOn(quad, canvas);
  const PixelBox box =
      PixelBox{picture.left, picture.top, picture.left + picture.width, picture.top + picture.height}.Within(clip);
  if (box.IsEmpty()) return;
  for (int y = box.top; y < box.bottom; ++y) {
    const int row = y - picture.top;
    Pixel* target = canvas.Row(y) + picture.left;
    if (y + kRowsAhead < box.bottom) FetchEarly(canvas.Row(y + kRowsAhead), box.left, box.right);
    const std::span<const Run> runs(picture.runs.data() + picture.firstRuns[row],
                                    picture.runs.data() + picture.firstRuns[row + 1]);
    AroundHidden(box.left, box.right, HiddenIn(hidden, y - clip.top), [&](int from, int to) {
      const int clipLeft = from - picture.left;
      const int clipRight = to - picture.left;
      // A row's runs lie from left to right, so those that the clip takes in come together, and are found by halves
      // unless the clip takes in the first.
      const auto first = runs.empty() || static_cast<int>(runs.front().right) > clipLeft
                             ? runs.begin()
                             : std::partition_point(runs.begin(), runs.end(), [&](const Run& run) {
                                 return static_cast<int>(run.right) <= clipLeft;
                               });
      for (const Run& run : std::span(first, runs.end())) {
        if (static_cast<int>(run.left) >= clipRight) break;
        const int left = std::max(clipLeft, static_cast<int>(run.left));
        const int right = std::min(clipRight, static_cast<int>(run.right));
        if (run.kind == Run::kFill) {
          FillRow(target + left, right - left, run.value);
          continue;
        }
        const Pixel* source = picture.pixels.data() + run.value + (left - run.left);
        if (run.kind == Run::kCopy) {
          std::copy(source, source + (right - left), target + left);
        } else {
          BlendRow(source, target + left, right - left);
        }
      }
    });
  }
}

void DrawnPictures::AddOpaque(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas,
                              std::span<Pixmap::Columns> covered) const {
  const auto found = pictures.find(KeyOf(quad, revision, texture, canvas));
  if (found == pictures.end() || !found->second.IsReady()) return;
  const Picture& picture = found->second;
  const PixelBox area = ClipOn(quad, canvas);
  const int bottom = std::min({area.bottom, picture.top + picture.height, area.top + static_cast<int>(covered.size())});
  for (int y = std::max(area.top, picture.top); y < bottom; ++y) {
    const Pixmap::Columns& opaque = picture.opaque[y - picture.top];
    const int left = std::max(area.left, picture.left + opaque.left);
    const int right = std::min(area.right, picture.left + opaque.right);
    Pixmap::Columns& known = covered[y - area.top];
    const bool isKnown = known.left < known.right;
    if (isKnown && left <= known.right && right >= known.left) {
      known = {std::min(known.left, left), std::max(known.right, right)};
    } else if (right - left > (isKnown ? known.right - known.left : 0)) {
      known = {left, right};
    }
  }
}

void DrawnPictures::Pass(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas) {
  if ((texture && texture->pixels.empty()) || QuadScan(quad, texture).IsEvenFill()) return;
  UseOf(KeyOf(quad, revision, texture, canvas));
}

// Wholly transparent pixels are left out. A stretch of one opaque colour is filled; other pixels are kept, and an
// opaque stretch of them too short to be worth a copy of its own is blended.
void DrawnPictures::AddRuns(const Pixel* row, int count, Picture& picture) {
  constexpr int kShortestFill = 16;
  constexpr int kShortestCopy = 16;
  std::vector<Run>& runs = picture.runs;
  const std::size_t first = runs.size();
  for (int x = 0; x < count;) {
    int end = x + 1;
    while (end < count && row[end] == row[x]) ++end;
    const bool isOpaque = row[x] >> 24 == 255;
    if (row[x] == 0) {
      // Nothing shows.
    } else if (isOpaque && end - x >= kShortestFill) {
      runs.push_back({static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(end), Run::kFill, row[x]});
    } else {
      const Run::Kind kind = isOpaque ? Run::kCopy : Run::kBlend;
      if (runs.size() > first && runs.back().right == x && runs.back().kind == kind) {
        runs.back().right = end;
      } else {
        runs.push_back({static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(end), kind,
                        static_cast<std::uint32_t>(picture.pixels.size())});
      }
      picture.pixels.insert(picture.pixels.end(), row + x, row + end);
    }
    x = end;
  }
  // Opaque runs one straight after another cover their row, however each is drawn.
  Pixmap::Columns widest{0, 0};
  for (std::size_t i = first; i < runs.size();) {
    if (runs[i].kind == Run::kBlend) {
      ++i;
      continue;
    }
    const int left = static_cast<int>(runs[i].left);
    int right = static_cast<int>(runs[i].right);
    for (++i; i < runs.size() && runs[i].kind != Run::kBlend && runs[i].left == right; ++i)
      right = static_cast<int>(runs[i].right);
    if (right - left > widest.right - widest.left) widest = {left, right};
  }
  // Pixels kept one after another lie one after another, so a run of them can take in the next.
  std::size_t kept = first;
  for (std::size_t i = first; i < runs.size(); ++i) {
    Run run = runs[i];
    if (run.kind == Run::kCopy && run.right - run.left < kShortestCopy) run.kind = Run::kBlend;
    if (kept > first && runs[kept - 1].right == run.left && runs[kept - 1].kind == Run::kBlend &&
        run.kind == Run::kBlend) {
      runs[kept - 1].right = run.right;
    } else {
      runs[kept++] = run;
    }
  }
  runs.resize(kept);
  picture.opaque.push_back(widest);
}

void DrawnPictures::LetGo(Picture& picture) {
  keptBytes -= picture.Bytes();
  picture = Picture{.lastUse = picture.lastUse};
}

void DrawnPictures::Forget() {
  std::erase_if(standing, [&](Picture* picture) {
    if (picture->lastUse >= drawing - 1) return false;
    LetGo(*picture);
    return true;
  });
  // What has not been drawn for a long time is looked for now and then; those found are all long gone by then.
  constexpr int kSweepEvery = 30;
  if (drawing % kSweepEvery == 0) {
    std::erase_if(pictures, [&](const auto& entry) {
      const bool isGone = entry.second.lastUse < drawing - kRemembered;
      if (isGone) keptBytes -= entry.second.Bytes();
      return isGone;
    });
  }
  ++drawing;
}

}  // namespace nocturo
