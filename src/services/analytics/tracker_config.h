#pragma once

#include <optional>
#include <string>

namespace nocturo {

// The identifiers that the analytics service knows the game by.
struct QTapdbConfig {
  struct QConfigFile {
    std::optional<std::string> TapDB_Tracker_AppID;
    std::optional<std::string> TapDB_Tracker_ChannelID;
    std::optional<std::string> GameVersion_ID;
  };

  // Text that cannot be read gives an empty record, as a missing file does.
  static QConfigFile Load(const std::string& json);
  void ReadConfig(const std::string& json) { Config = Load(json); }

  QConfigFile Config;
};

}  // namespace nocturo
