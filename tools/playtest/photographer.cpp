/*
 * Draws frames off the screen and saves them as PNG files, alone or tiled into one sheet. Film
 * lets game time pass between frames, while Pages moves the scroll position directly and puts it
 * back.
 */
#include "playtest/photographer.h"

#include <algorithm>
#include <fstream>

#include "host/draw/image_codec.h"
#include "playtest/failure.h"

namespace nocturo {
namespace {

constexpr int kGap = 6;
constexpr int kFilmColumns = 6;
constexpr int kLongestFilm = 120;

// Rows are rounded up: 7 frames in 6 columns give (7 + 5) / 6 = 2. Needs at least one frame, whose
// size sets that of the cells.
Pixmap Tile(const std::vector<Pixmap>& frames, int columns) {
  const int count = static_cast<int>(frames.size());
  const int rows = (count + columns - 1) / columns;
  const int across = frames.front().width + kGap;
  const int down = frames.front().height + kGap;
  Pixmap sheet(columns * across - kGap, rows * down - kGap, ToPixel(kWhite));
  for (int i = 0; i < count; ++i) sheet.Paste(frames[i], i % columns * across, i / columns * down);
  return sheet;
}

void Save(const Pixmap& picture, const std::filesystem::path& file) {
  // A bare file name has an empty parent path; made absolute, it has a real one.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  std::ofstream output(file, std::ios::binary);
  // Flushed before the test below, so that a failed write shows in the stream's state.
  output << EncodeImage(picture.ToOpaqueBitmap(), ImageFormat::Png) << std::flush;
  if (!output) throw PlayFailure("cannot write {}", file.string());
}

}  // namespace

void Photographer::Shot(const std::filesystem::path& file) { Save(Draw(), file); }

void Photographer::Film(const std::filesystem::path& file, int count, double seconds) {
  if (count < 1 || count > kLongestFilm) throw PlayFailure("expected 1 to {} frames, but saw {}", kLongestFilm, count);
  std::vector<Pixmap> frames;
  for (int i = 0; i < count; ++i) {
    if (i > 0) player.Wait(seconds);
    frames.push_back(Draw().Halved());
  }
  Save(Tile(frames, std::min(count, kFilmColumns)), file);
}

void Photographer::Pages(const std::filesystem::path& file) {
  const ScrollView& view = player.PagedView();
  const int count = std::max(player.PageCount(), 1);
  Vec2& position = view.content->position;
  const Vec2 before = position;
  std::vector<Pixmap> pages;
  for (int page = 0; page < count; ++page) {
    // With a content width of 1920 and 3 pages, x becomes 0, -640 and -1280.
    position.x = -view.contentSize.x * static_cast<float>(page) / static_cast<float>(count);
    pages.push_back(Draw());
  }
  position = before;
  Save(Tile(pages, count), file);
}

}  // namespace nocturo
