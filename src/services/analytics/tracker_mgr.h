#pragma once

#include "engine/scene/singleton.h"
#include "services/analytics/tracker_template.h"

namespace nocturo {

// Owns the one analytics tracker.
class OrvaneTrackerMgr : public SingletonMono<OrvaneTrackerMgr> {
 public:
  void Init();
  // Initialises the manager first, if nothing has yet.
  OrvaneTrackerTemplate& GetPlugin();
  std::optional<std::string> GetChannelID() { return GetPlugin().GetChannelID(); }

 private:
  Ref<OrvaneTrackerTemplate> tracker;
  bool isInit = false;
};

}  // namespace nocturo
