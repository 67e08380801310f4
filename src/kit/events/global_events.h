#pragma once

#include <string>

namespace nocturo {

struct TEventLayer {
  static constexpr int maxEventCount = 65536;

  enum class LayerEnum { KERNEL_EVT, UI_EVT, AUDIO_EVT, GAMEPLAY_EVT, ORVANE_INTERNAL };
  using enum LayerEnum;
};

enum class TGlobalEvents {
  PAUSE_GAME = 1000,
  LIVE_GAME,
  APP_ISBACKGROUND,
  APP_ISFOCUS,
  UI_LOCALIZE,
  RECORD_PURCHASE_REQUEST = 6000,
  RECORD_PURCHASE_PURCHASE_SUCCESS,
  RECORD_PURCHASE_PURCHASE_FAIL,
  RECORD_PURCHASE_PURCHASE_SUCCESSONLY,
};

// An event's number, and the text by which warnings name it.
struct EventId {
  EventId(int value) : value(value), text(std::to_string(value)) {}
  EventId(TGlobalEvents event);

  int value;
  std::string text;
};

}  // namespace nocturo
