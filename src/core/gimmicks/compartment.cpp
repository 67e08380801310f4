/*
 * Matches by tag, so entries that share one are all marked taken, and passes over entries without
 * an object when showing.
 */
#include "core/gimmicks/compartment.h"

namespace nocturo {

void Compartment::MarkTaken(const std::string& tag) {
  for (Item& entry : items) {
    if (entry.itemTag == tag) entry._state = Item::ItemState::Taken;
  }
}

void Compartment::SetShown(bool shown) const {
  for (const Item& entry : items) {
    if (entry.item) entry.item->SetShown(shown && entry._state != Item::ItemState::Taken);
  }
}

}  // namespace nocturo
