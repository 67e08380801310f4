/*
 * Lays baked pictures out in a labelled grid and writes it as one PNG. DrawContactSheet turns the
 * patterns into picture names, sizes the grid from their number, then moves the origin to one cell
 * after another and draws a picture and its label there. The pictures are read from out/pictures,
 * so they must have been baked before. Faults are thrown as std::runtime_error, and the PNG is
 * written after the last cell.
 */
#include "baker/contact_sheet.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>

#include "baker/art_sheet.h"
#include "baker/cairo_handles.h"
#include "baker/files.h"

namespace nocturo {

namespace fs = std::filesystem;

namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 20;
constexpr double kLabelSize = 14;

// Names come in the order of the SVG sheet, or in the sorted order of the files. An SVG sheet
// gives its ids without a look at the folder, so a picture that is not baked yet is noticed by
// DrawPicture.
std::vector<std::string> NamesMatching(const std::string& pattern, const fs::path& folder) {
  std::vector<std::string> names;
  if (pattern.ends_with(".svg")) {
    const ArtSheet sheet(pattern);
    for (pugi::xml_node symbol : sheet.Symbols()) names.emplace_back(symbol.attribute("id").value());
  } else {
    // Small versions take part just when the pattern has an '@': 'cat*' finds cat but not
    // cat@small, and 'cat*@small' finds cat@small but not cat.
    const bool wantsSmall = pattern.find('@') != pattern.npos;
    for (const fs::path& file : FindFiles(folder, ".png")) {
      const std::string name = file.stem();
      if (name.ends_with("@small") == wantsSmall && fnmatch(pattern.c_str(), name.c_str(), 0) == 0) {
        names.push_back(name);
      }
    }
  }
  if (names.empty()) throw std::runtime_error(fmt::format("no picture matches '{}'", pattern));
  return names;
}

// The picture's own box is lighter than the ground, which shows its margins and any ink that the box cuts off.
void DrawPicture(cairo_t* context, const fs::path& file, double cell) {
  const CairoSurface picture(cairo_image_surface_create_from_png(file.c_str()));
  if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("{}: cannot be read; bake the pictures first", file.string()));
  }
  const double width = cairo_image_surface_get_width(picture.get());
  const double height = cairo_image_surface_get_height(picture.get());
  // The 1.0 keeps a small picture from being enlarged. In a cell of 240, a picture of 480 by 120
  // gets the scale 0.5, is drawn 240 by 60 and starts 90 below the cell's top.
  const double scale = std::min({cell / width, cell / height, 1.0});
  cairo_save(context);
  cairo_translate(context, (cell - width * scale) / 2, (cell - height * scale) / 2);
  cairo_scale(context, scale, scale);
  cairo_set_source_rgb(context, 0.95, 0.93, 0.88);
  cairo_rectangle(context, 0, 0, width, height);
  cairo_fill(context);
  cairo_set_source_surface(context, picture.get(), 0, 0);
  cairo_paint(context);
  cairo_restore(context);
}

void DrawLabel(cairo_t* context, const std::string& label, double cell) {
  cairo_text_extents_t extents;
  cairo_set_font_size(context, kLabelSize);
  cairo_text_extents(context, label.c_str(), &extents);
  // A label too wide for its cell gets a smaller font: at a cell of 240, an advance of 480 halves
  // the size from 14 to 7.
  const double scale = std::min(cell / extents.x_advance, 1.0);
  cairo_set_font_size(context, kLabelSize * scale);
  cairo_set_source_rgb(context, 0.2, 0.15, 0.2);
  cairo_move_to(context, (cell - extents.x_advance * scale) / 2, cell + kLabelSize + 2);
  cairo_show_text(context, label.c_str());
}

}  // namespace

void DrawContactSheet(const fs::path& out, const ContactSheetOptions& options) {
  const fs::path folder = out / "pictures";
  std::vector<std::string> names;
  for (const std::string& pattern : options.patterns) {
    std::ranges::move(NamesMatching(pattern, folder), std::back_inserter(names));
  }

  const int count = static_cast<int>(names.size());
  // NamesMatching throws when it finds nothing, so one pattern and a positive options.columns keep
  // this divisor above zero. Eight names in 6 columns take (8 + 5) / 6 = 2 rows.
  const int columns = std::min(options.columns, count);
  const int rows = (count + columns - 1) / columns;
  const int stepX = options.cell + kGap;
  const int stepY = options.cell + kLabelHeight + kGap;
  // A step includes the gap after its cell, and the extra kGap is the left or top margin: 6
  // columns of 240 make 6 * 248 + 8 = 1496 pixels.
  const CairoSurface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * stepX + kGap, rows * stepY + kGap));
  const CairoContext context(cairo_create(sheet.get()));
  cairo_set_source_rgb(context.get(), 0.86, 0.86, 0.85);
  cairo_paint(context.get());

  for (int index = 0; index < count; ++index) {
    const int column = index % columns;
    const int row = index / columns;
    // Without this reset the offsets of earlier cells would add up.
    cairo_identity_matrix(context.get());
    cairo_translate(context.get(), kGap + column * stepX, kGap + row * stepY);
    DrawPicture(context.get(), folder / (names[index] + ".png"), options.cell);
    DrawLabel(context.get(), options.numbered ? std::to_string(index + 1) : names[index], options.cell);
    if (options.numbered) fmt::print("{}\t{}\n", index + 1, names[index]);
  }

  // Cairo's success status is zero, so this branch is the failure.
  if (const cairo_status_t status = cairo_surface_write_to_png(sheet.get(), options.to.c_str())) {
    throw std::runtime_error(fmt::format("{}: {}", options.to.string(), cairo_status_to_string(status)));
  }
}

}  // namespace nocturo
