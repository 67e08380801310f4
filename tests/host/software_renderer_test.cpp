#include "host/draw/software_renderer.h"

#include <gtest/gtest.h>

#include "engine/draw/painter.h"
#include "host/draw/damage.h"

namespace nocturo {
namespace {

constexpr Rect kScreen{0, 0, 32, 32};
constexpr Rect kWholeTexture{0, 0, 1, 1};

// White columns one texel wide, between wholly transparent black ones.
Bitmap Stripes(int width, int height) {
  Bitmap bitmap{width, height, {}};
  for (int i = 0; i < width * height; ++i) bitmap.pixels.insert(bitmap.pixels.end(), 4, i % 2 ? 0 : 255);
  return bitmap;
}

class SoftwareRendererTest : public testing::Test {
 protected:
  void Draw(std::vector<Quad> quads, Color background = kBlack) {
    canvas = renderer.Draw({kScreen.Size(), background, std::move(quads)});
  }
  int Red(int x, int y) const { return canvas.Row(y)[x] & 0xff; }

  SoftwareRenderer renderer;
  Pixmap canvas;
};

TEST_F(SoftwareRendererTest, CopiesTexelsExactlyAtTheirOwnSizeAlsoMirrored) {
  const TextureId stripes = renderer.CreateTexture(Stripes(6, 1));
  Draw({{stripes, kScreen, Corners({3, 0, 6, 1}, kWholeTexture, kWhite)},
        {stripes, kScreen, Corners({9, 1, -6, 1}, kWholeTexture, kWhite)}});
  for (int x = 0; x < 12; ++x) {
    const bool isInside = x >= 3 && x < 9;
    EXPECT_EQ(Red(x, 0), isInside && x % 2 == 1 ? 255 : 0) << x;
    EXPECT_EQ(Red(x, 1), isInside && x % 2 == 0 ? 255 : 0) << x;
  }
}

TEST_F(SoftwareRendererTest, RedrawingWhatChangedGivesTheWholeFrame) {
  const auto square = [](float x, float y) { return Quad{kNoTexture, kScreen, Corners({x, y, 4, 4}, {}, kWhite)}; };
  const DrawList before{kScreen.Size(), kBlack, {square(0, 0), square(10, 10), square(28, 28)}};
  const DrawList after{kScreen.Size(), kBlack, {square(0, 0), square(12, 11), square(15, 8), square(28, 28)}};
  const Rect area = ChangedArea(before, after);
  EXPECT_EQ(area, (Rect{8, 6, 13, 11}));

  canvas = renderer.Draw(before);
  canvas.Paste(renderer.Draw(Cropped(after, area)), 8, 6);
  EXPECT_EQ(canvas.pixels, renderer.Draw(after).pixels);
}

TEST_F(SoftwareRendererTest, AveragesAShrunkPictureWithNoDarkFringe) {
  const Quad shrunk{renderer.CreateTexture(Stripes(160, 160)), kScreen, Corners(kScreen, kWholeTexture, kWhite)};
  Draw({shrunk});
  for (int x = 0; x < 32; ++x) EXPECT_NEAR(Red(x, 5), 127, 2);
  Draw({shrunk}, kWhite);
  EXPECT_GE(Red(5, 5), 253);
}

TEST_F(SoftwareRendererTest, LeavesNoSeamBetweenNeighboursAndKeepsToTheClip) {
  const Rect clip{2, 0, 20, 32};
  const Color veil = kWhite.WithAlpha(0.5f);
  Draw({{kNoTexture, clip, Corners({-50, 0, 60.5f, 9}, {}, veil)},
        {kNoTexture, clip, Corners({10.5f, 0, 900, 9}, {}, veil)}});
  for (int x = 0; x < 32; ++x) EXPECT_NEAR(Red(x, 4), x >= 2 && x < 22 ? 128 : 0, 1) << x;
}

TEST_F(SoftwareRendererTest, SmoothsTheEdgesOfATurnedQuad) {
  Quad quad{kNoTexture, kScreen, Corners({-8, -8, 16, 16}, {}, kWhite)};
  for (Vertex& corner : quad.corners) corner.position = Transform::Of({16, 16}, 20, {1, 1}).Apply(corner.position);
  Draw({quad});
  double area = 0;
  int partlyCovered = 0;
  for (const Pixel pixel : canvas.pixels) {
    area += (pixel & 0xff) / 255.0;
    partlyCovered += (pixel & 0xff) % 255 != 0;
  }
  EXPECT_NEAR(area, 16 * 16, 2);
  EXPECT_GT(partlyCovered, 40);
}

TEST_F(SoftwareRendererTest, DecodesWhatItEncodesButNothingOversizedOrBroken) {
  const Bitmap original = Stripes(10, 8);
  for (const ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg}) {
    const std::string bytes = renderer.Encode(original, format);
    const std::optional<Bitmap> decoded = renderer.Decode(bytes, 80);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 10);
    EXPECT_TRUE(format == ImageFormat::Jpeg || decoded->pixels == original.pixels);
    EXPECT_FALSE(renderer.Decode(bytes, 79));
    EXPECT_FALSE(renderer.Decode(bytes.substr(0, 30), 80));
  }
  EXPECT_FALSE(renderer.Decode("<html>", 80));
}

TEST_F(SoftwareRendererTest, RefusesPicturesMadeToStallOrOutgrowTheDecoder) {
  using namespace std::string_literals;
  const std::string png = renderer.Encode(Stripes(10, 8), ImageFormat::Png);
  const std::string jpeg = renderer.Encode(Stripes(10, 8), ImageFormat::Jpeg);
  std::string scans;
  for (int i = 0; i < 100; ++i) scans += "\xff\xda";
  const std::string onePixelFrame = "\xff\xc0\0\x0b\x08\0\x01\0\x01"s;
  const std::pair<const char*, std::string> pictures[] = {
      {"a small size ahead of the true one", std::string(png).insert(8, "\0\0\0\x08noTe\0\0\0\x01\0\0\0\x01...."s)},
      {"a small frame that the decoder skips",
       std::string(jpeg).insert(2, "\xff\xd0\0\x06\xff\xfe\0\x0b"s + onePixelFrame)},
  };
  for (const auto& [name, bytes] : pictures) EXPECT_FALSE(renderer.Decode(bytes, 79)) << name;
  EXPECT_FALSE(renderer.Decode(png.substr(0, 33) + "\x7f\xff\xff\xf0noTe", 80)) << "an endless chunk";
  EXPECT_FALSE(renderer.Decode(jpeg + scans, 80));
}

}  // namespace
}  // namespace nocturo
