#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "engine/ui/widgets.h"
#include "kit/utils/framework_utils.h"
#include "support/test_game.h"

namespace nocturo {

// A game that boots into a scene with the launch prefab over one large button.
class ServicesTest : public testing::Test {
 protected:
  void Launch() {
    game.OpenXml(R"(<scene><object name="room" fill="#8fc7b5" stretch="true" button="true"/>
                           <prefab use="launch"/></scene>)");
    game.Get("room").Require<Button>().onClick.Add([this] { ++roomTaps; });
    game.Step();
  }

  bool TapReachesRoom(Vec2 point = {320, 500}) {
    const int before = roomTaps;
    game.Tap(point);
    return roomTaps > before;
  }

  // The lines of the analytics file that record this call.
  std::vector<Json> Analytics(std::string_view call) {
    std::vector<Json> calls;
    std::istringstream lines(game.host.storage.Read(AnalyticsFile::kName).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      if (Json entry = Json::parse(line); entry["call"] == call) calls.push_back(entry);
    }
    return calls;
  }

  int AdvertEvents(const char* result) {
    const Json expected{{"call", "event"}, {"name", "Ad_Analytics"}, {"payload", {{result, 1}}}};
    return static_cast<int>(std::ranges::count(Analytics("event"), expected));
  }

  int roomTaps = 0;
  TestGame game;
};

}  // namespace nocturo
