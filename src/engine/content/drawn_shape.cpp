/*
 * Builds a table of distances from a bitmap's alpha, one byte for each unit square of the box and
 * its margin. The constructor marks the squares whose centre falls on a drawn pixel, then runs
 * Envelope along every row and, on those results, down every column. It stores the rounded roots,
 * so that DistanceTo needs only one lookup.
 */
#include "engine/content/drawn_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nocturo {
namespace {

constexpr std::uint8_t kDrawn = 128;
// A distance beyond kReach.
constexpr std::uint8_t kFar = 255;
// Stands for no drawn pixel on a line: farther than any picture is wide, yet exact to add and subtract.
constexpr double kNowhere = 1e9;

// The squared distance from each place of a line to the nearest place given, where `squares` holds what each place
// adds on its own: the lower envelope of parabolas, after Felzenszwalb and Huttenlocher.
void Envelope(std::vector<double>& squares) {
  // The line must hold at least one place, since bounds[1] is written below.
  const int count = static_cast<int>(squares.size());
  std::vector<int> apexes(count);
  std::vector<double> bounds(count + 1);
  // Where the parabolas of places q and p meet; beyond it the later place, q, is the nearer. For
  // places 4 and 0 that both add 0, this is 16 / 8 = 2. An infinite kNowhere would make the
  // subtraction NaN.
  const auto crossing = [&](int q, int p) {
    const auto fq = static_cast<double>(q), fp = static_cast<double>(p);
    return ((squares[q] + fq * fq) - (squares[p] + fp * fp)) / (2 * fq - 2 * fp);
  };
  // The envelope so far is apexes[0] to apexes[k], and parabola k is the lowest from bounds[k] to
  // bounds[k + 1].
  int k = 0;
  bounds[0] = -std::numeric_limits<double>::infinity();
  bounds[1] = std::numeric_limits<double>::infinity();
  for (int q = 1; q < count; ++q) {
    // If the new parabola undercuts the last one at or before that one's start, the last is lowest
    // nowhere and is dropped. The infinite bounds[0] ends the search at k = 0.
    double s = crossing(q, apexes[k]);
    while (s <= bounds[k]) s = crossing(q, apexes[--k]);
    apexes[++k] = q;
    bounds[k] = s;
    bounds[k + 1] = std::numeric_limits<double>::infinity();
  }
  std::vector<double> nearest(count);
  // j only moves forward as q grows, so the whole line takes linear time.
  for (int q = 0, j = 0; q < count; ++q) {
    while (bounds[j + 1] < static_cast<double>(q)) ++j;
    const auto offset = static_cast<double>(q - apexes[j]);
    nearest[q] = offset * offset + squares[apexes[j]];
  }
  squares = std::move(nearest);
}

}  // namespace

DrawnShape::DrawnShape(const Bitmap& bitmap, const Rect& box)
    : area{box.x - kReach, box.y - kReach, box.width + 2 * kReach, box.height + 2 * kReach},
      columns(static_cast<int>(std::ceil(area.width))),
      rows(static_cast<int>(std::ceil(area.height))) {
  std::vector<double> squares(static_cast<std::size_t>(columns) * rows, kNowhere);
  // With nothing to draw, every square stays at kNowhere, whose root is about 31623, and so ends
  // as kFar.
  if (bitmap.width > 0 && bitmap.height > 0 && !box.IsEmpty()) {
    const Vec2 pixelsPerUnit{static_cast<float>(bitmap.width) / box.width,
                             static_cast<float>(bitmap.height) / box.height};
    for (int row = 0; row < rows; ++row) {
      // Samples the square's centre. Without floor, the cast would turn -0.3 into row 0 and smear
      // the picture's edge into the margin.
      const auto y = static_cast<int>(std::floor((area.y + static_cast<float>(row) + 0.5f - box.y) * pixelsPerUnit.y));
      if (y < 0 || y >= bitmap.height) continue;
      for (int column = 0; column < columns; ++column) {
        const auto x =
            static_cast<int>(std::floor((area.x + static_cast<float>(column) + 0.5f - box.x) * pixelsPerUnit.x));
        if (x < 0 || x >= bitmap.width) continue;
        // A pixel is four bytes, with alpha the last.
        if (bitmap.pixels[4 * (static_cast<std::size_t>(y) * bitmap.width + x) + 3] >= kDrawn) {
          squares[static_cast<std::size_t>(row) * columns + column] = 0;
        }
      }
    }
  }
  std::vector<double> line;
  for (int row = 0; row < rows; ++row) {
    const auto first = squares.begin() + static_cast<std::ptrdiff_t>(row) * columns;
    line.assign(first, first + columns);
    Envelope(line);
    std::ranges::copy(line, first);
  }
  // Each place now brings its squared distance along the row, so the two add up: 3 across and 4
  // down give 9 + 16 = 25, and a distance of 5.
  for (int column = 0; column < columns; ++column) {
    line.resize(rows);
    for (int row = 0; row < rows; ++row) line[row] = squares[static_cast<std::size_t>(row) * columns + column];
    Envelope(line);
    for (int row = 0; row < rows; ++row) squares[static_cast<std::size_t>(row) * columns + column] = line[row];
  }
  distances.resize(squares.size());
  std::ranges::transform(squares, distances.begin(), [](double square) {
    // Rounding comes before the test, so 48.4 is kept as 48 and 48.6 becomes kFar. kReach must
    // stay below 255 to fit the byte and remain distinct from kFar.
    const double distance = std::round(std::sqrt(square));
    return distance > kReach ? kFar : static_cast<std::uint8_t>(distance);
  });
}

float DrawnShape::DistanceTo(Vec2 point) const {
  const float column = std::floor(point.x - area.x);
  const float row = std::floor(point.y - area.y);
  // Compared as floats, since converting a negative or too large float to an index is undefined.
  if (column < 0 || row < 0 || column >= static_cast<float>(columns) || row >= static_cast<float>(rows)) {
    return std::numeric_limits<float>::infinity();
  }
  const std::uint8_t distance = distances[static_cast<std::size_t>(row) * columns + static_cast<std::size_t>(column)];
  return distance == kFar ? std::numeric_limits<float>::infinity() : distance;
}

}  // namespace nocturo
