#include "host/draw/software_renderer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/draw/painter.h"
#include "host/draw/damage.h"
#include "host/draw/live_canvas.h"
#include "support/test_game.h"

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
  int Red(int x, int y) const { return canvas.Row(y)[x] >> 16 & 0xff; }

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

// Each channel keeps its place from the bitmap or colour that comes in to the bitmap that goes out.
TEST_F(SoftwareRendererTest, KeepsEveryChannelInItsPlaceFromPicturesAndColoursToCaptures) {
  const Bitmap picture{2, 1, {0x10, 0x80, 0xf0, 0xff, 0xc8, 0x64, 0x00, 0xff}};
  const TextureId texture = renderer.CreateTexture(picture);
  EXPECT_EQ(renderer.ReadTexture(texture).pixels, picture.pixels);
  const Quad shown{texture, kScreen, Corners({0, 0, 2, 1}, kWholeTexture, kWhite)};
  const Quad fill{kNoTexture, kScreen, Corners({2, 0, 1, 1}, {}, Color{1, 0.2f, 0.6f, 1})};
  const Bitmap captured = renderer.Capture({{3, 1}, Color{0, 0.4f, 0.8f, 1}, {shown, fill}});
  EXPECT_THAT(captured.pixels, testing::ElementsAre(0x10, 0x80, 0xf0, 0xff, 0xc8, 0x64, 0x00, 0xff, 255, 51, 153, 255));
  const Bitmap background = renderer.Capture({{1, 1}, Color{0, 0.4f, 0.8f, 1}, {}});
  EXPECT_THAT(background.pixels, testing::ElementsAre(0, 102, 204, 255));
}

TEST_F(SoftwareRendererTest, RedrawsWithinTheAreasExactlyAsAWholeFrameAndNothingBeyond) {
  const TextureId stripes = renderer.CreateTexture(Stripes(7, 5));
  Quad turned{stripes, kScreen, Corners({-6, -4, 12, 8}, kWholeTexture, kWhite.WithAlpha(0.7f))};
  for (Vertex& corner : turned.corners) corner.position = Transform::Of({17, 19}, 33, {1, 1}).Apply(corner.position);
  const Quad scaled{stripes, kScreen, Corners({1.3f, 2.6f, 23.7f, 9.1f}, kWholeTexture, kWhite)};
  const Quad veil{kNoTexture, {0, 0, 30, 30}, Corners({0.5f, 0.5f, 31, 31}, {}, Color{0.2f, 0.5f, 1, 0.4f})};
  const DrawList before{kScreen.Size(), kBlack, {scaled, turned}};
  const DrawList after{kScreen.Size(), kBlack, {veil, turned, scaled}};
  const Rect areas[] = {{3, 1, 7, 12}, {13, 5, 11, 20}, {20, 2, 9, 9}};

  Reaches reaches;
  for (const Quad& quad : after.quads) renderer.AddReach(quad, reaches);
  canvas = renderer.Draw(before);
  renderer.Redraw({after, reaches}, areas, canvas);
  const Pixmap wholeBefore = renderer.Draw(before);
  const Pixmap wholeAfter = renderer.Draw(after);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const bool isRedrawn = std::ranges::any_of(areas, [&](const Rect& area) {
        return area.Contains({x + 0.5f, y + 0.5f});
      });
      ASSERT_EQ(canvas.Row(y)[x], (isRedrawn ? wholeAfter : wholeBefore).Row(y)[x]) << x << " " << y;
    }
  }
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

// A white dot amid clear texels.
Bitmap Dot(int size, int x, int y) {
  Bitmap bitmap{size, size, std::vector<std::uint8_t>(size * size * 4, 0)};
  std::fill_n(bitmap.pixels.begin() + (y * size + x) * 4, 4, 255);
  return bitmap;
}

TEST_F(SoftwareRendererTest, ReachesOnlyWhereThePictureIsNotClear) {
  const TextureId dot = renderer.CreateTexture(Dot(64, 40, 20));
  Quad turned{dot, kScreen, Corners({-10, -10, 20, 20}, kWholeTexture, kWhite)};
  for (Vertex& corner : turned.corners) corner.position = Transform::Of({16, 16}, 30, {1, 1}).Apply(corner.position);
  const Quad quads[] = {
      {dot, kScreen, Corners({-100, -40.5f, 192, 192}, kWholeTexture, kWhite)},
      {dot, kScreen, Corners({0, 0, 20.3f, 17.9f}, kWholeTexture, kWhite)},
      turned,
      {renderer.CreateTexture(Bitmap{8, 8, std::vector<std::uint8_t>(256, 0)}), kScreen,
       Corners(kScreen, kWholeTexture, kWhite)},
  };
  for (const Quad& quad : quads) {
    Quad reached = quad;
    reached.clip = renderer.Reach(quad);
    const Rect whole = Reach(quad);
    EXPECT_LT(reached.clip.width * reached.clip.height, whole.width * whole.height / 2);
    EXPECT_EQ(renderer.Draw({kScreen.Size(), kBlack, {reached}}).pixels,
              renderer.Draw({kScreen.Size(), kBlack, {quad}}).pixels);
  }
  renderer.UpdateTexture(dot, 60, 60, Dot(4, 3, 3));
  // A new dot in the corner stretches the reach to it.
  const Rect grown = renderer.Reach(quads[1]);
  EXPECT_GT(grown.x, 5);
  EXPECT_EQ(grown.Corner() + grown.Size(), Reach(quads[1]).Corner() + Reach(quads[1]).Size());
}

// A quad that stands still keeps its reach from one frame to the next, but not once its texture has changed: what a
// patch added shows where something else moves away, and goes with the quad.
TEST(LiveCanvas, ReachesAnewOverATextureThatChanged) {
  SoftwareRenderer renderer;
  LiveCanvas canvas(renderer);
  const TextureId dot = renderer.CreateTexture(Dot(64, 10, 10));
  const Quad still{dot, kScreen, Corners({0, 0, 32, 32}, kWholeTexture, kWhite)};
  const Quad square{kNoTexture, kScreen, Corners({20, 20, 6, 6}, {}, kWhite.WithAlpha(0.5f))};
  const Quad moved{kNoTexture, kScreen, Corners({1, 25, 6, 6}, {}, kWhite.WithAlpha(0.5f))};
  const std::vector<Quad> frames[] = {{still, square}, {still, moved}, {moved}};
  for (int frame = 0; frame < 3; ++frame) {
    // The patch puts a dot under the square.
    if (frame == 1) renderer.UpdateTexture(dot, 40, 40, Dot(8, 4, 4));
    const DrawList list{kScreen.Size(), kBlack, frames[frame]};
    canvas.Show(list);
    EXPECT_EQ(canvas.Pixels().pixels, renderer.Draw(list).pixels) << frame;
  }
}

// A screen on which a rectangle of its own is worth it for changes as far apart as a figure and a pot.
constexpr Vec2 kRoom{640, 400};

Quad Square(float x, float y, Color color = kWhite) {
  return {kNoTexture, {0, 0, kRoom.x, kRoom.y}, Corners({x, y, 40, 40}, {}, color)};
}

TEST(ChangedAreas, KeepApartWhatIsFarApartAndLeaveAloneWhatKeptItsPlace) {
  const Quad a = Square(10, 10);
  const Quad b = Square(20, 30, kBlack);
  const Quad c = Square(300, 200);
  const Quad d = Square(500, 300);
  const struct {
    const char* what;
    std::vector<Quad> before, after;
    std::vector<Rect> changed;
  } cases[] = {
      {"a figure on the left, a pot on the right",
       {a, c, Square(560, 10)},
       {Square(14, 10), c, Square(560, 12)},
       {{10, 10, 44, 40}, {560, 10, 40, 42}}},
      {"two changes close together", {a, c}, {a, Square(310, 200), Square(360, 195)}, {{300, 195, 100, 45}}},
      {"quads that came in between others",
       {a, b, c, d},
       {a, Square(600, 350), b, c, Square(100, 300), d},
       {{600, 350, 40, 40}, {100, 300, 40, 40}}},
      {"a quad sent behind another", {a, b}, {b, a}, {{10, 10, 40, 40}}},
      {"nothing", {a, b}, {a, b}, {}},
  };
  const auto changedAreas = [](const DrawList& before, const DrawList& after) {
    const auto reaches = [](const DrawList& frame) {
      Reaches all;
      for (const Quad& quad : frame.quads) all.Add(Reach(quad));
      return all;
    };
    return ChangedAreas({before, reaches(before)}, {after, reaches(after)});
  };
  for (const auto& [what, before, after, changed] : cases) {
    EXPECT_THAT(changedAreas({kRoom, kBlack, before}, {kRoom, kBlack, after}),
                testing::UnorderedElementsAreArray(changed))
        << what;
  }
  EXPECT_THAT(changedAreas({kRoom, kBlack, {a}}, {kRoom, kWhite, {a}}), testing::ElementsAre(Rect{0, 0, 640, 400}));
}

// A pixel on the edge is covered by as much as its centre lies inside, from none half a pixel out to all half a pixel
// in.
TEST_F(SoftwareRendererTest, CoversEachPixelOfATurnedQuadByItsDistanceFromTheEdges) {
  Bitmap white{2, 2, std::vector<std::uint8_t>(16, 255)};
  const TextureId texture = renderer.CreateTexture(white);
  const struct {
    float degrees;
    Vec2 size;
  } quads[] = {{20, {16, 16}}, {-63, {22, 9}}, {105, {26, 2.5f}}, {181, {12, 30}}};
  for (const auto& [degrees, size] : quads) {
    for (const TextureId picture : {kNoTexture, texture}) {
      Quad quad{picture, kScreen, Corners({-size.x / 2, -size.y / 2, size.x, size.y}, kWholeTexture, kWhite)};
      for (Vertex& corner : quad.corners) {
        corner.position = Transform::Of({16.3f, 15.6f}, degrees, {1, 1}).Apply(corner.position);
      }
      Draw({quad});
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
          double inside = 1e9;
          for (int i = 0; i < 4; ++i) {
            const Vec2 from = quad.corners[i].position;
            const Vec2 along = quad.corners[(i + 1) % 4].position - from;
            // Corners run clockwise on the screen, so that the inside lies to the right of each edge.
            const double across = ((x + 0.5 - from.x) * -along.y + (y + 0.5 - from.y) * along.x) / along.Length();
            inside = std::min(inside, across);
          }
          EXPECT_NEAR(Red(x, y), 255 * std::clamp(inside + 0.5, 0.0, 1.0), 1)
              << degrees << " degrees, " << (picture ? "picture" : "fill") << ", pixel " << x << " " << y;
        }
      }
    }
  }
}

// Colour and alpha that change from texel to texel, with holes.
Bitmap Patchwork(int width, int height) {
  Bitmap bitmap{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int alpha = (x + y) % 4 == 0 ? 0 : 255 - 40 * (x % 3);
      bitmap.pixels.insert(bitmap.pixels.end(),
                           {static_cast<std::uint8_t>(37 * x), static_cast<std::uint8_t>(23 * y),
                            static_cast<std::uint8_t>(200 - 9 * x * y % 200), static_cast<std::uint8_t>(alpha)});
    }
  }
  return bitmap;
}

Bitmap Opaque(Bitmap bitmap) {
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
  return bitmap;
}

Quad Turned(Quad quad, Vec2 centre, float degrees) {
  for (Vertex& corner : quad.corners) {
    corner.position = Transform::Of(centre, degrees, {1, 1}).Apply(corner.position - centre);
  }
  return quad;
}

// A quad with a corner that is not a finite number is a fault of whatever made it: it is left out of every drawing,
// whole, redrawn or on its own, turned or not, and told of once.
TEST(SoftwareRendererFaults, LeavesOutAQuadThatIsNotFiniteAndTellsOfItOnce) {
  constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const CapturedLog log;
  SoftwareRenderer renderer;
  LiveCanvas live(renderer);
  const Quad picture{renderer.CreateTexture(Patchwork(12, 12)), kScreen,
                     Corners({3, 4, 20, 18}, kWholeTexture, kWhite)};
  const Quad fill{kNoTexture, kScreen, Corners({6, 2, 9, 25}, {}, kWhite.WithAlpha(0.5f))};
  const std::function<void(Vertex&)> spoils[] = {
      [&](Vertex& corner) { corner.position.x = kNan; },
      [&](Vertex& corner) { corner.position.y = -kInfinity; },
      [&](Vertex& corner) { corner.uv.x = kNan; },
      [&](Vertex& corner) { corner.color.a = kInfinity; },
  };
  for (const Quad& good : {picture, fill, Turned(picture, {13, 13}, 30)}) {
    const DrawList without{kScreen.Size(), kBlack, {fill, good}};
    const Pixmap expected = renderer.Draw(without);
    for (const auto& spoil : spoils) {
      for (int corner = 0; corner < 4; ++corner) {
        Quad bad = good;
        spoil(bad.corners[corner]);
        const DrawList with{kScreen.Size(), kBlack, {fill, bad, good}};
        ASSERT_EQ(renderer.Draw(with).pixels, expected.pixels) << "corner " << corner;
        live.Show(without);
        live.Show(with);
        ASSERT_EQ(live.Pixels().pixels, expected.pixels) << "corner " << corner;
        Pixmap alone(32, 32);
        renderer.DrawQuad(bad, alone);
        ASSERT_EQ(alone.pixels, Pixmap(32, 32).pixels) << "corner " << corner;
      }
    }
  }
  EXPECT_EQ(log.Count("not a finite number"), 1);
}

// Each quad within its reach.
void RedrawAsTheWindowDoes(SoftwareRenderer& renderer, const DrawList& frame, std::span<const Rect> areas,
                           Pixmap& canvas) {
  Reaches reaches;
  for (const Quad& quad : frame.quads) renderer.AddReach(quad, reaches);
  renderer.Redraw({frame, reaches}, areas, canvas);
}

// Each case is a frame on a 24 by 24 canvas, made with the renderer that draws it.
struct Scene {
  const char* name;
  std::function<std::vector<Quad>(SoftwareRenderer&)> quads;
  bool drawsNothing = false;
};

const Scene kScenes[] = {
    {"a picture at its own size",
     [](SoftwareRenderer& renderer) {
       return std::vector<Quad>{
           {renderer.CreateTexture(Patchwork(9, 7)), kScreen, Corners({3, 4, 9, 7}, kWholeTexture, kWhite)}};
     }},
    {"a picture shrunk, mirrored and tinted",
     [](SoftwareRenderer& renderer) {
       const Color tint{0.9f, 0.5f, 0.2f, 0.7f};
       return std::vector<Quad>{{renderer.CreateTexture(Patchwork(30, 26)), kScreen,
                                 Corners({20.3f, 1.6f, -17.2f, 15.1f}, kWholeTexture, tint)}};
     }},
    {"a picture enlarged across the edge",
     [](SoftwareRenderer& renderer) {
       return std::vector<Quad>{{renderer.CreateTexture(Patchwork(9, 7)), kScreen,
                                 Corners({-611.7f, 2.2f, 633.9f, 30.3f}, kWholeTexture, kWhite)}};
     }},
    {"a turned picture over a turned fill",
     [](SoftwareRenderer& renderer) {
       return std::vector<Quad>{
           Turned({kNoTexture, kScreen, Corners({4, 5, 16, 9}, {}, kWhite.WithAlpha(0.6f))}, {12, 10}, -35),
           Turned(
               {renderer.CreateTexture(Patchwork(12, 12)), kScreen, Corners({5.5f, 6, 13, 12}, kWholeTexture, kWhite)},
               {12, 12}, 20)};
     }},
    {"an opaque picture wider than the canvas",
     [](SoftwareRenderer& renderer) {
       return std::vector<Quad>{{renderer.CreateTexture(Opaque(Patchwork(5, 4))), kScreen,
                                 Corners({-2.5f, 4.3f, 29, 13}, kWholeTexture, kWhite)}};
     }},
    {"a shaded fill",
     [](SoftwareRenderer&) {
       Quad quad{kNoTexture, kScreen, Corners({2.5f, 1, 19, 21}, {}, kWhite)};
       quad.corners[1].color = {1, 0, 0, 0.5f};
       quad.corners[2].color = {0, 0, 1, 0};
       return std::vector<Quad>{quad};
     }},
    {"clipped pictures and fills",
     [](SoftwareRenderer& renderer) {
       const TextureId patchwork = renderer.CreateTexture(Patchwork(20, 20));
       return std::vector<Quad>{{patchwork, {3, 2, 9, 15}, Corners({0.4f, 0.4f, 23, 23}, kWholeTexture, kWhite)},
                                {kNoTexture, {10, 5, 30, 4}, Corners({1, 1, 22, 22}, {}, kWhite.WithAlpha(0.3f))}};
     }},
    {"an opaque picture with a hole, over others",
     [](SoftwareRenderer& renderer) {
       Bitmap cover = Opaque(Patchwork(20, 20));
       std::fill_n(cover.pixels.begin() + (8 * 20 + 16) * 4, 4, 0);
       return std::vector<Quad>{
           Turned({kNoTexture, kScreen, Corners({4, 5, 16, 9}, {}, kWhite.WithAlpha(0.6f))}, {12, 10}, -35),
           {renderer.CreateTexture(cover), kScreen, Corners({1, 1, 20, 20}, kWholeTexture, kWhite)},
           {kNoTexture, kScreen, Corners({6, 6, 8, 8}, {}, kWhite.WithAlpha(0.3f))}};
     }},
    {"quads that show nothing",
     [](SoftwareRenderer& renderer) {
       const TextureId patchwork = renderer.CreateTexture(Patchwork(4, 4));
       const float nothing = std::numeric_limits<float>::quiet_NaN();
       return std::vector<Quad>{{patchwork, kScreen, Corners({3, 3, 10, 0}, kWholeTexture, kWhite)},
                                {patchwork, kScreen, Corners({3, 3, 10, 10}, kWholeTexture, kWhite.WithAlpha(0))},
                                {kNoTexture, kScreen, Corners({nothing, 3, 10, 10}, {}, kWhite)},
                                {patchwork, {5, 5, 0, 9}, Corners({3, 3, 10, 10}, kWholeTexture, kWhite)},
                                {renderer.CreateTexture({}), kScreen, Corners({3, 3, 10, 10}, kWholeTexture, kWhite)},
                                {patchwork, kScreen, Corners({30, 3, 10, 10}, kWholeTexture, kWhite)},
                                {patchwork, kScreen, Corners({3, 0, 10, 1e-20f}, kWholeTexture, kWhite)}};
     },
     true},
};

// Pixels held elsewhere, such as a window's surface, keep what was drawn on them; any others are drawn whole.
TEST(LiveCanvas, DrawsWholeOnPixelsThatDoNotHoldTheLastFrame) {
  SoftwareRenderer renderer;
  LiveCanvas live(renderer);
  const DrawList first{kScreen.Size(), kBlack, {{kNoTexture, kScreen, Corners({4, 4, 8, 8}, {}, kWhite)}}};
  const DrawList moved{kScreen.Size(), kBlack, {{kNoTexture, kScreen, Corners({10, 10, 8, 8}, {}, kWhite)}}};
  constexpr Pixel kStale = 0xff123456;
  Pixmap surface(32, 32, kStale);
  Pixmap other(32, 32, kStale);
  const auto showsOn = [&](const DrawList& frame, Pixmap& pixels) {
    live.ShowOn(frame, pixels);
    return pixels.pixels == renderer.Draw(frame).pixels;
  };
  EXPECT_TRUE(showsOn(first, surface));
  EXPECT_TRUE(showsOn(moved, surface));
  EXPECT_TRUE(showsOn(moved, other));
  live.Show(first);
  EXPECT_EQ(live.Pixels().pixels, renderer.Draw(first).pixels);
  EXPECT_TRUE(showsOn(first, other));
}

// A partial redraw in place must leave exactly what a full drawing shows, whether the pixels are filtered afresh or
// come from the picture kept of a quad that stands still.
TEST_F(SoftwareRendererTest, RedrawsAnyAreasInPlaceExactlyAsTheWholeFrame) {
  const std::vector<Rect> redraws[] = {
      {{5, 3, 7, 11}},    {{0, 0, 1, 1}},   {{13, 17, 11, 7}, {5, 3, 7, 11}, {8, 8, 10, 10}},
      {{-4, -6, 10, 12}}, {{23, 0, 1, 24}}, {{0, 0, 24, 24}}};
  constexpr Pixel kUntouched = 0xff00ff00;
  for (const Scene& scene : kScenes) {
    SoftwareRenderer kept;
    const DrawList frame{{24, 24}, kBlack.WithAlpha(0.5f), scene.quads(kept)};
    const Pixmap whole = kept.Draw(frame);
    EXPECT_EQ(whole.pixels == Pixmap(24, 24, ToPixel(frame.background)).pixels, scene.drawsNothing) << scene.name;
    // By the third round the kept renderer draws each still quad from its picture.
    for (int round = 0; round < 3; ++round) {
      for (const std::vector<Rect>& areas : redraws) {
        SoftwareRenderer fresh;
        const DrawList same{frame.size, frame.background, scene.quads(fresh)};
        for (SoftwareRenderer* renderer : {&fresh, &kept}) {
          Pixmap canvas(24, 24, kUntouched);
          RedrawAsTheWindowDoes(*renderer, renderer == &fresh ? same : frame, areas, canvas);
          for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
              const bool isRedrawn = std::ranges::any_of(areas, [&](const Rect& area) {
                return area.Contains({x + 0.5f, y + 0.5f});
              });
              ASSERT_EQ(canvas.Row(y)[x], isRedrawn ? whole.Row(y)[x] : kUntouched)
                  << scene.name << ", round " << round << ", first area " << areas[0].x << " " << areas[0].y
                  << ", pixel " << x << " " << y << (renderer == &fresh ? ", filtered afresh" : ", kept");
            }
          }
        }
      }
    }
  }
}

// Flat patches of colour, some clear and some half so, with a lone texel of another colour here and there.
Bitmap Blocks(int width, int height) {
  Bitmap bitmap{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int patch = x / 5 + y / 3 * 7;
      const bool isLone = (x * 13 + y * 7) % 29 == 0;
      const int alpha = isLone ? 255 : patch % 5 == 0 ? 0 : patch % 3 == 0 ? 128 : 255;
      bitmap.pixels.insert(bitmap.pixels.end(),
                           {static_cast<std::uint8_t>(isLone ? 250 : 40 * patch), static_cast<std::uint8_t>(90 + patch),
                            static_cast<std::uint8_t>(isLone ? 10 : 200 - patch), static_cast<std::uint8_t>(alpha)});
    }
  }
  return bitmap;
}

// A picture's rows are filtered only where they are not clear, and its flat colour is filled without filtering, which
// must change no pixel: a picture is drawn alike whether or not that is known, in any direction across its texels. The
// sparse picture's rows each hold one texel, at columns far apart.
TEST_F(SoftwareRendererTest, FiltersWhatItKnowsToBeClearOrFlatAsEveryTexel) {
  constexpr int kSize = 24;
  Bitmap sparse{kSize, kSize, std::vector<std::uint8_t>(kSize * kSize * 4, 0)};
  for (int row = 0; row < kSize; ++row) {
    const int column = row * 7 % kSize;
    std::fill_n(sparse.pixels.begin() + (row * kSize + column) * 4, 4, std::uint8_t{255});
  }
  for (const Bitmap& picture : {sparse, Blocks(kSize, kSize)}) {
    const TextureId known = renderer.CreateTexture(picture);
    // A pixmap of its own knows nothing of where it is clear or flat.
    const Pixmap unknown(picture);
    for (const float angle : {0.0f, 4.0f, -30.0f, 90.0f, 180.0f}) {
      for (const float size : {15.0f, 24.0f, 37.5f, -29.0f}) {
        const float height = std::abs(size);
        Quad quad{known, kScreen, Corners({-size / 2, -height / 2, size, height}, kWholeTexture, kWhite)};
        for (Vertex& corner : quad.corners)
          corner.position = Transform::Of({16.3f, 15.8f}, angle, {1, 1}).Apply(corner.position);
        Draw({quad});
        Pixmap filtered(static_cast<int>(kScreen.width), static_cast<int>(kScreen.height), ToPixel(kBlack));
        Rasterise(quad, &unknown, filtered);
        ASSERT_EQ(canvas.pixels, filtered.pixels) << angle << " " << size;
      }
    }
  }
}

// A picture painted over in place, as a curtain is while it falls, is drawn again only about the texels whose paint
// changed, stretched or turned, and each frame shows what a whole drawing shows: also when more updates came between
// two frames than are remembered, and after a coat that changed nothing, which draws no frame.
TEST(LiveCanvas, RedrawsOnlyWhereAPictureWasPaintedOver) {
  constexpr Rect kRoom{0, 0, 192, 128};
  constexpr int kColumns = 24;
  Bitmap curtain = Blocks(kColumns, 16);
  const Bitmap room = Opaque(Blocks(12, 8));
  SoftwareRenderer renderer;
  const TextureId painted = renderer.CreateTexture(curtain);
  const Quad stretched{painted, kRoom, Corners(kRoom, kWholeTexture, kWhite)};
  const Quad turned = Turned({painted, kRoom, Corners({60, 20, 72, 48}, kWholeTexture, kWhite)}, {96, 44}, 20);
  const DrawList list{
      kRoom.Size(),
      kBlack,
      {{renderer.CreateTexture(room), kRoom, Corners(kRoom, kWholeTexture, kWhite)}, stretched, turned}};
  LiveCanvas live(renderer);
  live.Show(list);
  const struct {
    Rect cells;
    int coats;     // between two frames
    bool isSmall;  // what is drawn again
  } paints[] = {
      {{3, 2, 2, 1}, 1, true},
      {{0, 0, 1, 1}, 1, true},
      {{17, 10, 4, 4}, 1, true},
      {{20, 12, 4, 4}, 1, false},
      {{10, 5, 3, 3}, Texture::kKeptRevisions + 1, false},
      {{0, 0, kColumns, 16}, 0, true},
  };
  for (const auto& [cells, coats, isSmall] : paints) {
    const std::int64_t updates = renderer.Updates();
    for (int coat = 0; coat < std::max(coats, 1); ++coat) {
      for (int y = static_cast<int>(cells.y); y < static_cast<int>(cells.Bottom()); ++y) {
        for (int x = static_cast<int>(cells.x); x < static_cast<int>(cells.Right()); ++x) {
          if (coats > 0) curtain.pixels[4 * (y * kColumns + x) + 3] = static_cast<std::uint8_t>(60 + 20 * coat);
        }
      }
      renderer.UpdateTexture(painted, 0, 0, curtain);
    }
    ASSERT_EQ(renderer.Updates(), updates + coats);
    float redrawn = 0;
    for (const Rect& area : live.Show(list)) redrawn += area.width * area.height;
    SoftwareRenderer fresh;
    fresh.CreateTexture(curtain);
    fresh.CreateTexture(room);
    ASSERT_EQ(live.Pixels().pixels, fresh.Draw(list).pixels) << cells.x << " " << cells.y;
    if (isSmall) {
      EXPECT_LT(redrawn, kRoom.width * kRoom.height / 4) << cells.x << " " << cells.y;
    }
    if (coats == 0) {
      EXPECT_EQ(redrawn, 0);
    }
  }
}

// A figure that rocks comes back to each of its poses, and from then on is drawn from the picture kept of it. Over a
// background kept too, with flat colour, lone texels and clear and half-clear patches, each frame must show exactly
// what a whole drawing that filters every pixel afresh shows.
TEST(LiveCanvas, DrawsAFigureThatComesBackExactlyAsAFreshDrawing) {
  constexpr Rect kRoom{0, 0, 96, 64};
  const Bitmap room = Opaque(Blocks(24, 16));
  const Bitmap figure = Blocks(12, 12);
  SoftwareRenderer renderer;
  LiveCanvas live(renderer);
  const Quad background{renderer.CreateTexture(room), kRoom, Corners(kRoom, kWholeTexture, kWhite)};
  const Quad upright{renderer.CreateTexture(figure), kRoom, Corners({26, 6, 48, 48}, kWholeTexture, kWhite)};
  constexpr float kPoses[] = {0, 2.5f, 5, 2.5f, 0, -2.5f, -5, -2.5f};
  for (int frame = 0; frame < 3 * std::ssize(kPoses); ++frame) {
    const float degrees = kPoses[frame % std::ssize(kPoses)];
    const DrawList list{kRoom.Size(), kBlack, {background, Turned(upright, {50, 30 + degrees / 5}, degrees)}};
    live.Show(list);
    SoftwareRenderer fresh;
    fresh.CreateTexture(room);
    fresh.CreateTexture(figure);
    ASSERT_EQ(live.Pixels().pixels, fresh.Draw(list).pixels) << "frame " << frame;
  }
}

// A few dots far apart, one on the left edge, which a sample beyond the edge repeats.
Bitmap Dots(int width, int height) {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(width * height * 4, 0)};
  for (const auto& [x, y] :
       {std::pair{0, height / 3}, {width / 8, 1}, {width - 3, height / 8}, {width / 2, height - 1}, {1, height - 5}}) {
    std::fill_n(bitmap.pixels.begin() + (y * width + x) * 4, 4, std::uint8_t{255});
  }
  return bitmap;
}

// The bands that a quad gives as its damage hold every pixel that drawing it changes, however it is placed, turned,
// mirrored, enlarged or shrunk, and little besides.
TEST_F(SoftwareRendererTest, ReachesInBandsEveryPixelThatAQuadChanges) {
  constexpr Rect kRoom{0, 0, 160, 160};
  // Each texel of the coarse picture spans several pixels, and so does the filter between them.
  const TextureId fine = renderer.CreateTexture(Dots(160, 192));
  const TextureId coarse = renderer.CreateTexture(Dots(20, 24));
  const Pixmap empty = renderer.Draw({kRoom.Size(), kBlack, {}});
  // A band that runs across the rows of the picture at a slant cannot leave out what lies between its dots.
  const struct {
    Rect box;
    float degrees;
    bool isHugged;
  } placements[] = {{{20.3f, 10.6f, 120, 140}, 0, true},  {{130.5f, 5, -110, 150}, 0, true},
                    {{30, 30, 100, 100}, 4, true},        {{25.2f, 20.9f, 110, 120}, -33, false},
                    {{20, 135.5f, 120, -110}, 181, true}, {{40.7f, 40, 70, 80}, 0, true},
                    {{30, 30.4f, 90, 100}, 90, false},    {{50, 50.2f, 30, 40}, 10, false}};
  for (const auto& [box, degrees, isHugged] : placements) {
    for (const TextureId dots : {fine, coarse}) {
      const Quad quad = Turned({dots, kRoom, Corners(box, kWholeTexture, kWhite)}, box.Centre(), degrees);
      Reaches reaches;
      renderer.AddReach(quad, reaches);
      const std::span<const Rect> parts = reaches.Parts(0);
      float area = 0;
      for (const Rect& part : parts) area += part.width * part.height;
      if (isHugged && dots == fine) {
        EXPECT_LT(area, reaches[0].width * reaches[0].height / 2) << degrees << " degrees";
      }
      const Pixmap drawn = renderer.Draw({kRoom.Size(), kBlack, {quad}});
      for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 160; ++x) {
          if (drawn.Row(y)[x] == empty.Row(y)[x]) continue;
          ASSERT_TRUE(std::ranges::any_of(parts,
                                          [&](const Rect& part) {
                                            return part.Contains({x + 0.5f, y + 0.5f});
                                          }))
              << box.x << " " << box.y << ", " << degrees << " degrees, pixel " << x << " " << y;
        }
      }
    }
  }
}

// Rounding in the step from pixel to pixel must not make a pixel depend on where its row of the redraw begins.
TEST_F(SoftwareRendererTest, FiltersEachPixelOfALongPictureAlikeFromAnyStart) {
  const DrawList frame{{400, 1},
                       kBlack,
                       {{renderer.CreateTexture(Stripes(41, 1)),
                         {0, 0, 400, 1},
                         Corners({-700.3f, 0, 1517.7f, 1}, kWholeTexture, kWhite)}}};
  const Pixmap whole = renderer.Draw(frame);
  for (int x = 0; x < 400; x += 7) {
    SoftwareRenderer fresh;
    DrawList same = frame;
    same.quads[0].texture = fresh.CreateTexture(Stripes(41, 1));
    Pixmap canvas(400, 1);
    const Rect area{static_cast<float>(x), 0, 400, 1};
    RedrawAsTheWindowDoes(fresh, same, {&area, 1}, canvas);
    ASSERT_EQ(canvas.Row(0)[x], whole.Row(0)[x]) << x;
  }
}

// A kept picture stands for one quad over one texture as it is: what moves or changes is filtered afresh.
TEST_F(SoftwareRendererTest, KeepsNoPictureOfAQuadThatMovedOrATextureThatChanged) {
  const TextureId patchwork = renderer.CreateTexture(Patchwork(15, 15));
  const auto frameAt = [&](float x) {
    return DrawList{kScreen.Size(), kBlack, {{patchwork, kScreen, Corners({x, 3, 11, 11}, kWholeTexture, kWhite)}}};
  };
  const auto fresh = [&](const DrawList& frame, const Bitmap& picture) {
    SoftwareRenderer other;
    DrawList copy = frame;
    for (Quad& quad : copy.quads) quad.texture = other.CreateTexture(picture);
    return other.Draw(copy).pixels;
  };
  Bitmap picture = Patchwork(15, 15);
  for (const float x : {2.0f, 2.0f, 2.0f, 2.25f, 2.0f, 2.0f, 9.5f, 9.5f}) {
    EXPECT_EQ(renderer.Draw(frameAt(x)).pixels, fresh(frameAt(x), picture)) << x;
  }
  picture.pixels.assign(picture.pixels.size(), 255);
  renderer.UpdateTexture(patchwork, 0, 0, picture);
  EXPECT_EQ(renderer.Draw(frameAt(9.5f)).pixels, fresh(frameAt(9.5f), picture));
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
