#pragma once

#include "engine/scene/singleton.h"

namespace nocturo {

// The kit's rating prompt. On Android it only writes to the log.
class OrvaneAppRate : public SingletonMono<OrvaneAppRate> {
 public:
  // The settings of the review prompt on a platform that has one.
  static constexpr int DaysUntilPrompt = 0;
  static constexpr int UsesUntilPrompt = 4;
  static constexpr int SignificantEventsUntilPrompt = 1;
  static constexpr int TimeBeforeReminding = 1;
  static constexpr bool DebugMode = false;
  static std::string APPID();

  static void Init();
  static void ShowRateApp();
  static void AppGoesToBackground(bool flag);

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void LogNotification(const char* name) const;

  static inline bool isPCEditor = false;
  bool isPause = false;
  bool isFocus = false;
};

}  // namespace nocturo
