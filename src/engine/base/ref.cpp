/*
 * Issues the slot and generation pairs by which a Ref knows whether its target lives. Construction
 * takes a free slot; destruction raises its generation before freeing it, so older handles no
 * longer match.
 */
#include "engine/base/ref.h"

#include <stdexcept>
#include <vector>

namespace nocturo {
namespace {

// Generations start at 1, so that a default handle is never live.
struct SlotTable {
  std::vector<std::uint32_t> generations{1};
  // Slot 0 exists from the start, so IsLive can look up a default handle.
  std::vector<std::uint32_t> freeSlots{0};
};

SlotTable& Slots() {
  // Built on first use, so it is ready even for objects made during static initialisation.
  static SlotTable table;
  return table;
}

}  // namespace

bool Referable::Handle::IsLive() const { return Slots().generations[slot] == generation; }

Referable::Referable() {
  auto& [generations, freeSlots] = Slots();
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
    generations.push_back(1);
  }
  handle = {freeSlots.back(), generations[freeSlots.back()]};
  freeSlots.pop_back();
}

Referable::~Referable() {
  ++Slots().generations[handle.slot];
  Slots().freeSlots.push_back(handle.slot);
}

void ThrowEmptyRef() { throw std::logic_error("an empty reference was used"); }

}  // namespace nocturo
