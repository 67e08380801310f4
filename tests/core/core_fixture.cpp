/*
 * Sets up a small game for tests that need stages, pictures and sounds without the real scenes.
 * The constructor hands the game generated tables and adds empty scenes that flows can load into;
 * a test then opens a stage, acts on it and can step until the scene is gone. Stage and advert
 * state lives in statics that outlast a test, so the constructor resets it and tests may rely on
 * starting at stage 1.
 */
#include "core_fixture.h"

#include <fmt/format.h>

#include <fstream>

#include "core/flow/game_over_manager.h"
#include "core/flow/stage_manager.h"
#include "core/sound/se_const.h"
#include "text/const.h"
#include "text/const_image.h"

namespace nocturo {

namespace {

// Has no root element: OpenStage puts it inside a scene after the test's own objects. The repeat
// has to yield slot1 to slot5, the names that ItemManager refers to.
constexpr auto kStageFrame = R"(
  <object name="bar" tag="ItemManager">
    <ItemManager itemPopPanel="popup" itemPopupImage="popupImage"
                 item1="slot1" item2="slot2" item3="slot3" item4="slot4" item5="slot5"/>
    <repeat count="5" from="1" step="120 0">
      <object name="slot$i" at="80 1060" rect="-40 -40 80 80" hit="true" collider="-20 -20 40 40">
        <ItemDragHandle/><ItemUseCheck/>
      </object>
    </repeat>
  </object>
  <object tag="MaskWindow" fill="#00000000" stretch="true"><MaskedWindow/></object>
  <object name="popup" shown="false">
    <object name="popupImage" picture="first"/>
    <object name="confirm" at="320 800" picture="first" tap="ItemManager.onTapItemGetOk"/>
  </object>
  <object name="drink" tag="DrinkManager" picture="first" alpha="0">
    <DrinkManager imageDrink2="second" imageDrink3="third"/>
  </object>
  <object name="clearPanel">
    <object name="clearImage" picture="first"/>
    <object name="header" tag="CL/headertext" text="!"/>
    <object name="ButtonOther"/>
  </object>
  <object name="gameOverPanel"><object name="gameOverImage" picture="first"/></object>
  <object name="card" tag="PreLoad" alpha="0"><object name="sceneText" text="!"/></object>
  <object name="specialCard" tag="PreLoadSP" alpha="0"/>
  <object name="Manager" tag="Manager">
    <ActionManager/><ClearManager/><GameOverManager/><ScreenFader/>
  </object>
  <ADManager/>)";

std::string PictureTable() {
  Names names = ConstImage::PictureNames();
  for (const std::string& item : Const::PictureNames()) names.insert(names.end(), {item, item + "@small"});
  for (int id = 1; id <= 45; ++id)
    names.insert(names.end(), {fmt::format("clear_{:02}", id), fmt::format("gameover_{:02}", id)});
  names.insert(names.end(), {"first", "second", "third", "fourth"});

  // The host's adverts need their own pictures. Later rows replace earlier ones.
  std::ifstream baked(NOCTURO_BUILD_DIR "/content/pictures.tsv");
  std::string table(std::istreambuf_iterator<char>(baked), {});
  // Appended after the baked rows so that these sizes win for a name found in both. A box from -50
  // with size 100 is centred on the origin.
  for (const std::string& name : names) table += name + "\t-50\t-50\t100\t100\n";
  return table;
}

std::string SoundTable() {
  std::string table;
  for (const std::string& name : SEConst::EffectNames()) table += name + "\t1\teffect\n";
  for (const std::string& name : SEConst::MusicNames()) table += name + "\t1\tmusic\n";
  return table;
}

}  // namespace

CoreTest::CoreTest() : game(GameComponents(), {{"pictures.tsv", PictureTable()}, {"sounds.tsv", SoundTable()}}) {
  StageManager::StageNumber = 1;
  StageManager::isSelected = false;
  GameOverManager::InterAdCount = 0;
  // Empty targets, so that a flow can load them and a test can check which one it reached.
  for (const char* scene : {"select", "stage2", "stage20", "stage25", "stage30", "stage30b", "stage31", "stage31b",
                            "stage31c", "stage31battle"}) {
    game.AddFile(fmt::format("scenes/{}.xml", scene), "<scene/>");
  }
}

void CoreTest::OpenStage(const std::string& room, const std::string& sceneName) {
  game.AddFile("scenes/" + sceneName + ".xml", "<scene>" + room + kStageFrame + "</scene>");
  game.Open(sceneName);
  // The frame holds no StageManager, yet tests reach for one as soon as the stage is open.
  StageManager::Ensure();
}

double CoreTest::SecondsUntilLoad() {
  constexpr int kMostFrames = 600;
  const Ref<Object> witness = CreateObject("witness");
  int frames = 0;
  // The witness belongs to the current scene and dies with it, which ends the loop. If no load
  // comes, the loop stops after 600 frames and the test goes on instead of hanging.
  for (; witness && frames < kMostFrames; ++frames) game.Step();
  return frames * kStepSeconds;
}

Names CoreTest::StoredKeys() {
  Names keys;
  for (const auto& [key, value] : Prefs().All()) keys.push_back(key);
  return keys;
}

}  // namespace nocturo
