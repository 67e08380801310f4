#pragma once

#include "engine/preferences.h"
#include "engine/save_watch.h"

namespace nocturo {

// Its clock stands still, so that a write that failed is tried again only as the store goes.
struct StillWatch {
  Clock clock;
  SaveWatch unheard{clock};
};

// A save folder's preferences, read as the game reads them, outside a running game.
class SavedPreferences : private StillWatch, public Preferences {
 public:
  explicit SavedPreferences(Storage& storage) : Preferences(storage, unheard) {}
};

}  // namespace nocturo
