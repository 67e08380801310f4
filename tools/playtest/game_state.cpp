/*
 * Answers questions about the mask and the item bar from the live objects, and sets the stage
 * number for a scene that is opened directly.
 */
#include "playtest/game_state.h"

#include <cstdio>

#include "core/flow/stage_manager.h"
#include "core/items/item_manager.h"
#include "core/items/masked_window.h"

namespace nocturo {

bool IsMasked() { return BlockingMask() != nullptr; }

const Object* BlockingMask() {
  return FindActive([](Object& object) {
    const MaskedWindow* mask = object.Get<MaskedWindow>();
    return mask && mask->IsBlocking();
  });
}

std::vector<std::string> BarEntries() {
  const ItemManager* items = FindComponent<ItemManager>();
  return items ? items->itemList : std::vector<std::string>{};
}

void PrepareForScene(const std::string& scene) {
  // "stage12" sets 12; a name that does not match, such as "title", leaves the number as it was.
  if (int stage = 0; std::sscanf(scene.c_str(), "stage%d", &stage) == 1) StageManager::StageNumber = stage;
}

}  // namespace nocturo
