/*
 * Runs the bakers on small inputs in a temporary folder and reads back what they wrote: pictures,
 * their table, the clue list, the font and mirrored files. A test writes its sources, bakes, then
 * checks the output folder. Tests of repeated runs bake again into the same folder, since what is
 * left there from the run before is what they are about. The palette test alone works purely in
 * memory.
 */
#include <fmt/format.h>
#include <ft2build.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include "baker/files.h"
#include "baker/font.h"
#include "baker/palette.h"
#include "baker/pictures.h"
#include "baker/raster.h"

namespace nocturo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class BakerTest : public testing::Test {
 protected:
  // The folder is named after the process, so tests that run in one process share it and each must
  // leave nothing behind.
  void TearDown() override { fs::remove_all(root); }

  // The body starts on the sheet's second line.
  void WriteSheet(std::string_view name, std::string_view body) {
    WriteIfChanged(content / "art" / name, fmt::format("<svg>\n{}</svg>", body));
  }

  void Bake() { BakePictures(content, out, 2); }

  // Asks libpng for RGBA whatever the file holds, so a picture stored with a palette compares like
  // any other. The row stride of 0 means rows without padding, which is how the vector is laid
  // out.
  Raster Picture(const std::string& name) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, (out / "pictures" / (name + ".png")).c_str())) {
      throw std::runtime_error(image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    Raster raster{int(image.width), int(image.height), std::vector<Rgba>(image.width * image.height)};
    png_image_finish_read(&image, nullptr, raster.pixels.data(), 0, nullptr);
    return raster;
  }

  // The two folders below are built from this one, so it has to be declared first.
  const fs::path root = fs::temp_directory_path() / fmt::format("nocturo-baker-{}", getpid());
  const fs::path content = root / "content";
  const fs::path out = root / "out";
};

TEST_F(BakerTest, BakesSymbolsInTheirBoxesWithTheStyleSheet) {
  WriteSheet("parts/style.svg", "<style>.ink { fill: #f00 }</style>");
  WriteSheet("a.svg", R"(<symbol id="box" viewBox="-32 -128 64 128" data-small="32">
                           <rect x="-32" y="-64" width="64" height="64"/></symbol>)");
  Bake();

  // The small copy is 32 units wide, half of 64, so each number of its box is halved as well.
  EXPECT_EQ(ReadWholeFile(out / "pictures.tsv"), "box\t-32\t-128\t64\t128\nbox@small\t-16\t-64\t32\t64\n");
  Raster box = Picture("box");
  // 64 by 128 units become 108 by 216 pixels, 1.6875 to a unit. The rectangle starts 64 units
  // below the top of the box, so row 108 is its first.
  ASSERT_EQ(std::pair(box.width, box.height), std::pair(108, 216));
  EXPECT_EQ(box.At(50, 108), kRed);
  // One row above the rectangle is fully transparent yet still red, so smooth scaling at the edge
  // does not mix in black.
  EXPECT_EQ(box.At(50, 107), (Rgba{255, 0, 0, 0})) << "colour bleeds past the edge";
  Raster small = Picture("box@small");
  ASSERT_EQ(std::pair(small.width, small.height), std::pair(54, 108));
  EXPECT_EQ(small.At(53, 107), kRed);
}

TEST_F(BakerTest, ReferencesResolveInTheSheetThatMakesThem) {
  // The gradient has a single stop, so it paints plain red. This tile shares its id with the green
  // one in a.svg, which is allowed because neither is a symbol.
  WriteSheet("parts/shapes.svg", R"svg(<linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
      <rect id="tile" width="10" height="10" fill="url(#paint)"/><g id="part"><use href="#tile"/></g>)svg");
  WriteSheet("other.svg",
             R"(<symbol id="far" viewBox="-1 -1 2 2"><rect width="10" height="10" fill="#00f"/></symbol>)");
  WriteSheet("a.svg", R"(<defs><rect id="tile" width="10" height="10" fill="#0f0"/></defs>
      <symbol id="row" viewBox="0 0 30 10"><use href="#part"/><use href="#tile" x="10"/><use href="#far" x="20"/></symbol>)");
  Bake();

  // One point in each ten-unit tile. The part draws the red tile of its own sheet although the
  // sheet that uses it has a green one, the direct reference finds the green one, and the symbol
  // is found in a third sheet.
  Raster row = Picture("row");
  EXPECT_THAT((std::vector{row.At(8, 8), row.At(25, 8), row.At(48, 14)}), ElementsAre(kRed, kGreen, kBlue));
}

TEST_F(BakerTest, ListsThePicturesThatDrawAClueHoweverDeep) {
  // The balloon is reached through two references, and the empty attribute is enough to mark it.
  WriteSheet("parts/shapes.svg", R"(<g id="balloon" data-clue=""><rect width="9" height="9" fill="#f00"/></g>
      <g id="wrapped"><use href="#balloon"/></g><rect id="plain" width="9" height="9"/>)");
  WriteSheet("a.svg", R"(<symbol id="thinker" viewBox="0 0 9 9"><g><use href="#wrapped"/></g></symbol>
      <symbol id="card" viewBox="0 0 9 9" data-clue=""/><symbol id="chair" viewBox="0 0 9 9"><use href="#plain"/></symbol>
      <symbol id="bare" viewBox="0 0 9 9"><rect width="9" height="9" fill="#f00"/></symbol>)");
  Bake();

  // The list is sorted by id, not in the order of the sheet. The card is listed for its own mark,
  // and the chair is not, as what it refers to has none.
  EXPECT_EQ(ReadWholeFile(out / "clues.txt"), "card\nthinker\n");
  // A clue mark changes the list but not the drawing.
  EXPECT_EQ(Picture("thinker").pixels, Picture("bare").pixels);
}

TEST_F(BakerTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  WriteSheet("parts/shapes.svg", R"(<rect id="tile" width="9" height="9" fill="#f00"/>)");
  WriteSheet("a.svg", R"(<symbol id="user" viewBox="0 0 9 9"><use href="#tile"/></symbol>
                         <symbol id="same" viewBox="0 0 9 9"/><symbol id="lost" viewBox="0 0 9 9"/>)");
  WriteSheet("b.svg", R"(<symbol id="gone" viewBox="0 0 9 9"/>)");
  Bake();

  // Not a picture at all, so this text survives only if the second run leaves the file alone.
  WriteIfChanged(out / "pictures/same.png", "untouched");
  // Its source stays the same, so the second run has to notice that the output is missing.
  fs::remove(out / "pictures/lost.png");
  fs::remove(content / "art/b.svg");
  // The sheet of "user" is not touched; only the part that it refers to changes colour.
  WriteSheet("parts/shapes.svg", R"(<rect id="tile" width="9" height="9" fill="#00f"/>)");
  Bake();

  EXPECT_EQ(Picture("user").At(5, 5), kBlue);
  EXPECT_EQ(ReadWholeFile(out / "pictures/same.png"), "untouched");
  EXPECT_TRUE(fs::exists(out / "pictures/lost.png"));
  EXPECT_FALSE(fs::exists(out / "pictures/gone.png"));
}

// The last run that succeeded drew red, and so does the sheet after the undo. A baker that
// compared sources with that run alone would take the blue picture of the failed run for up to
// date.
TEST_F(BakerTest, UndoingAnEditAfterAFailedRunRestoresThePicture) {
  const auto draw = [&](std::string_view fill) {
    WriteSheet(
        "a.svg",
        fmt::format(R"(<symbol id="a" viewBox="0 0 9 9"><rect width="9" height="9" fill="{}"/></symbol>)", fill));
  };
  draw("#f00");
  Bake();
  draw("#00f");
  // The group is never closed, so this sheet is malformed. The empty body written later makes it a
  // valid sheet again.
  WriteSheet("broken.svg", "<g>");
  EXPECT_ANY_THROW(Bake());
  EXPECT_EQ(Picture("a").At(5, 5), kBlue) << "sound sheets are baked all the same";

  draw("#f00");
  WriteSheet("broken.svg", "");
  Bake();
  EXPECT_EQ(Picture("a").At(5, 5), kRed);
}

TEST_F(BakerTest, FaultsNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<g>\n</path>", "b.svg:3: bad XML"},
      {"<g x='1' x='2'/>", "b.svg:2: bad XML: attribute 'x'"},
      {"<g id='b'/>\n<g id='b'/>", "b.svg:3: id 'b' is already used"},
      {"<symbol id='taken' viewBox='0 0 9 9'/>", "b.svg:2: id 'taken' is already used"},
      {"<symbol id='b' viewBox='0 0 9'/>", "b.svg:2: symbol 'b': expected viewBox"},
      {"<symbol id='../b' viewBox='0 0 9 9'/>", "b.svg:2: symbol '../b': expected an id"},
      {"<symbol id='b' viewBox='0 0 9 9'>\n<use href='#private'/></symbol>", "b.svg:3: unknown reference '#private'"},
      {"<symbol id='b' viewBox='0 0 9 9'>\n<g fill='url(#no)'/></symbol>", "b.svg:3: unknown reference '#no'"},
      {"<symbol id='b' viewBox='0 0 9 9'>\n<use href='#b'/></symbol>", "b.svg:3: reference '#b' runs in a circle"},
      {"<symbol id='b' viewBox='0 0 9 9'>\n<text>Exit</text></symbol>", "b.svg:3: words belong in text objects"},
  };
  // An id outside the parts folder is private to its sheet, so b.svg cannot refer to this group.
  // Symbol ids are shared by all sheets, so "taken" clashes.
  WriteSheet("a.svg", "<g id='private'/><symbol id='taken' viewBox='0 0 9 9'/>");
  for (const auto& [body, message] : cases) {
    WriteSheet("b.svg", body);
    EXPECT_THAT([&] { Bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

// Both cubes have 4096 different colours. With a step of 16 they span the whole range and no
// palette comes close enough; with a step of 1 they differ by 15 levels at most and can be merged.
TEST(PaletteTest, KeepsFlatColoursExactAndRefusesRichPictures) {
  const auto colourCube = [](int step) {
    std::vector<Rgba> pixels;
    for (int i = 0; i < 4096; ++i) {
      // Each group of four bits gives one channel: 0x321 with a step of 16 becomes 16, 32, 48.
      const auto level = [&](int shift) -> std::uint8_t { return (i >> shift & 15) * step; };
      pixels.push_back({level(0), level(4), level(8), 255});
    }
    return pixels;
  };
  EXPECT_FALSE(ReduceToPalette(colourCube(16)));

  std::vector<Rgba> pixels = colourCube(1);
  constexpr Rgba kFlat{7, 7, 7, 255};
  pixels.insert(pixels.end(), 1000, kFlat);
  const auto indexed = ReduceToPalette(pixels);
  ASSERT_TRUE(indexed);
  // The flat pixels were added last, so the last index belongs to one of them. Its colour must be
  // exact, not an average with the neighbouring shades.
  EXPECT_EQ(indexed->palette[indexed->indices.back()], kFlat);
}

TEST_F(BakerTest, FontFollowsTheCharactersInUse) {
  // Bakes the font afresh and returns those of four test characters that it has a glyph for. Glyph
  // index 0 means that the font lacks the character.
  const auto covered = [&] {
    BakeFont({content}, out);
    FT_Library freetype = nullptr;
    FT_Init_FreeType(&freetype);
    FT_Face face = nullptr;
    EXPECT_EQ(FT_New_Face(freetype, (out / "font.otf").c_str(), 0, &face), 0);
    std::u32string found;
    for (const char32_t character : std::u32string(U"~门한锁")) {
      if (FT_Get_Char_Index(face, character) != 0) found += character;
    }
    // Closes the face along with the library.
    FT_Done_FreeType(freetype);
    return found;
  };
  WriteIfChanged(content / "text/a.txt", "门한");
  // The tilde is in neither text, yet it is expected in both fonts.
  EXPECT_EQ(covered(), U"~门한");
  // Replaces the text, so the font has to lose characters as well as gain one.
  WriteIfChanged(content / "text/a.txt", "锁");
  EXPECT_EQ(covered(), U"~锁");
}

TEST_F(BakerTest, MirrorFollowsEditsAndRemovals) {
  WriteIfChanged(content / "prefabs/door.xml", "shut");
  WriteIfChanged(content / "old.xml", "old");
  MirrorFolder(content, out);
  WriteIfChanged(content / "prefabs/door.xml", "open");
  fs::remove(content / "old.xml");
  MirrorFolder(content, out);

  // The list must match exactly, so the copy of the removed file has to be gone too.
  EXPECT_THAT(FindFiles(out), ElementsAre(out / "prefabs/door.xml"));
  EXPECT_EQ(ReadWholeFile(out / "prefabs/door.xml"), "open");
}

}  // namespace
}  // namespace nocturo
