/*
 * Creates the tracker on first use and keeps it for later calls.
 */
#include "services/analytics/tracker_mgr.h"

#include "services/analytics/tracker.h"

namespace nocturo {

void OrvaneTrackerMgr::Init() {
  // Set before GetPlugin calls back into Init, which would otherwise recurse without end.
  if (std::exchange(isInit, true)) return;
  Owner().name = "OrvaneTrackerMgr";
  GetPlugin().Init();
}

OrvaneTrackerTemplate& OrvaneTrackerMgr::GetPlugin() {
  Init();
  if (!tracker) tracker = &Owner().GetOrAdd<OrvaneTrackerTapDB>();
  return *tracker;
}

}  // namespace nocturo
