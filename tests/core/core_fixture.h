#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/tags.h"
#include "engine/ui/widgets.h"
#include "support/test_game.h"

namespace nocturo {

using Names = std::vector<std::string>;

// A game whose content is every name that the code knows: pictures of 100 x 100 about their origin, which are never
// drawn, and sounds of one second.
class CoreTest : public testing::Test {
 protected:
  CoreTest();

  // Opens a scene with the XML under the least that a stage needs: bar, mask, pop-up, result panels and title cards.
  void OpenStage(const std::string& room = "", const std::string& sceneName = "test");
  void OpenObjects(const std::string& xml) { game.OpenXml("<scene>" + xml + "</scene>"); }
  // Steps until the scene has been replaced, and answers how many seconds that took.
  double SecondsUntilLoad();

  template <class T>
  static T& The() {
    return *Ref(FindComponent<T>());
  }
  bool IsShown(std::string_view name) { return game.Get(name).IsShown(); }
  std::string PictureOf(std::string_view name) { return game.Get(name).Require<Image>().picture.Name(); }
  std::string TextOf(std::string_view name) { return game.Get(name).Require<Text>().text; }
  static Names StoredKeys();

  TestGame game;
};

}  // namespace nocturo
