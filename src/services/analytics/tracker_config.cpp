/*
 * Reads the analytics identifiers from JSON text into a record whose fields may each be absent.
 */
#include "services/analytics/tracker_config.h"

#include "engine/base/log.h"
#include "services/json_members.h"

namespace nocturo {

void from_json(const Json& json, QTapdbConfig::QConfigFile& file) {
  file.TapDB_Tracker_AppID = FindText(json, "TapDB_Tracker_AppID");
  file.TapDB_Tracker_ChannelID = FindText(json, "TapDB_Tracker_ChannelID");
  file.GameVersion_ID = FindText(json, "GameVersion_ID");
}

// Never fails outwardly: unreadable text is logged and gives a record with all three fields unset,
// so callers test the fields, not the call.
QTapdbConfig::QConfigFile QTapdbConfig::Load(const std::string& json) {
  const std::optional<QConfigFile> file = TryDeserialize<QConfigFile>(json);
  Log(file ? "Load QConfigFile... ok" : "Load QConfigFile... failed");
  return file.value_or(QConfigFile{});
}

}  // namespace nocturo
