/*
 * Builds an EventId from a TGlobalEvents value, taking the enumerator's number as the value and
 * its name as the text: LIVE_GAME becomes 1001 and "LIVE_GAME".
 */
#include "kit/events/global_events.h"

namespace nocturo {
namespace {

std::string NameOf(TGlobalEvents event) {
  using enum TGlobalEvents;
  switch (event) {
    case PAUSE_GAME:
      return "PAUSE_GAME";
    case LIVE_GAME:
      return "LIVE_GAME";
    case APP_ISBACKGROUND:
      return "APP_ISBACKGROUND";
    case APP_ISFOCUS:
      return "APP_ISFOCUS";
    case UI_LOCALIZE:
      return "UI_LOCALIZE";
    case RECORD_PURCHASE_REQUEST:
      return "RECORD_PURCHASE_REQUEST";
    case RECORD_PURCHASE_PURCHASE_SUCCESS:
      return "RECORD_PURCHASE_PURCHASE_SUCCESS";
    case RECORD_PURCHASE_PURCHASE_FAIL:
      return "RECORD_PURCHASE_PURCHASE_FAIL";
    case RECORD_PURCHASE_PURCHASE_SUCCESSONLY:
      return "RECORD_PURCHASE_PURCHASE_SUCCESSONLY";
  }
  // Reached by a value cast from a number that has no enumerator: 7 gives "7", the same text as
  // the constructor from int.
  return std::to_string(static_cast<int>(event));
}

}  // namespace

EventId::EventId(TGlobalEvents event) : value(static_cast<int>(event)), text(NameOf(event)) {}

}  // namespace nocturo
