/*
 * Checks how camera, canvas and safe-area components react to screens from 3:4 to 1:3. One test
 * loads a small scene at a fixed size for each case, the other resizes the window under an open
 * title scene.
 */
#include <gtest/gtest.h>

#include "screens/fitting/screen_fitting.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

constexpr auto kFittedScene = R"(<scene>
  <object name="canvas">
    <CanvasScaler/><CanvasScreenAutoFix/>
    <object name="header" at="10 100"><SafeArea/></object>
    <object name="bar" at="10 100"><SafeAreaItems offset="28"/></object>
  </object>
  <object name="boxed"><Camera/><CameraAspectComponents/></object>
  <object name="widened"><Camera orthographicSize="1"/><CameraAspectComponents2/></object>
</scene>)";

TEST(Fitting, EachComponentAdaptsToTheShapeOfTheScreen) {
  struct Case {
    Vec2 screen;
    float headerShift, barShift, match;
    Rect viewport;
    float orthographicSize;
  };
  // The expected viewport keeps a 9:16 picture centred, in hundredths: at 1080x2280 the height is
  // 1920/2280, or 0.84, with 0.08 below it. On those taller screens the orthographic size is 320
  // times height over width, here 675.56.
  for (const Case& c : {
           Case{{1080, 1920}, 0, 0, 1, {0, 0, 1, 1}, 5},
           Case{{1080, 2280}, 0, 0, 0, {0, 0.08f, 1, 0.84f}, 675.56f},
           Case{{1080, 2340}, 76.22f, 0, 0, {0, 0.09f, 1, 0.82f}, 693.33f},
           Case{{1080, 3240}, 55.05f, 35.06f, 0, {0, 0.2f, 1, 0.59f}, 960},
           Case{{1536, 2048}, 0, 0, 1, {0.12f, 0, 0.75f, 1}, 5},
       }) {
    SCOPED_TRACE(c.screen.y);
    TestGame game;
    // The resize comes before the scene is loaded, so the components start with the final shape.
    game.engine.Resize(c.screen);
    game.OpenXml(kFittedScene);
    EXPECT_NEAR(game.Get("header").position.y, 100 + c.headerShift, 0.01);
    EXPECT_NEAR(game.Get("bar").position.y, 100 + c.barShift, 0.01);
    EXPECT_EQ(game.Get("canvas").Require<CanvasScaler>().matchWidthOrHeight, c.match);
    EXPECT_EQ(game.Get("boxed").Require<Camera>().viewport, c.viewport);
    // The component takes itself off the object once the viewport is set.
    EXPECT_FALSE(game.Get("boxed").Get<CameraAspectComponents>());
    EXPECT_NEAR(game.Get("widened").Require<Camera>().orthographicSize, c.orthographicSize, 0.01);
  }
}

TEST(Fitting, TheWholeTitleStaysInViewAsTheWindowChanges) {
  TestGame game;
  game.Open("title");
  for (const Vec2 size : {Vec2{1920, 1080}, Vec2{1080, 2340}, Vec2{1536, 2048}}) {
    game.engine.Resize(size);
    // The 0.1 allows for rounding when one side fits exactly.
    EXPECT_GT(Screen().visible.width, kDesignSize.x - 0.1f);
    EXPECT_GT(Screen().visible.height, kDesignSize.y - 0.1f);
  }
}

}  // namespace
}  // namespace nocturo
