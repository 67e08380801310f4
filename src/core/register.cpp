/*
 * Hands the registry one component type after another, each as a template argument, so the class
 * has to be declared by one of the headers included here. SoundControl is not among them; its
 * Instance() creates the object in code when it is first needed.
 */
#include "core/register.h"

#include "core/debug/debug_tools.h"
#include "core/debug/tme_loader.h"
#include "core/effects/damage_action.h"
#include "core/effects/sprite_animation.h"
#include "core/effects/text_fader.h"
#include "core/flow/clear_manager.h"
#include "core/flow/game_over_manager.h"
#include "core/flow/hint_manager.h"
#include "core/flow/scene_fader.h"
#include "core/flow/screen_fader.h"
#include "core/flow/stage_manager.h"
#include "core/gimmicks/containers.h"
#include "core/gimmicks/doors.h"
#include "core/gimmicks/put_obj_action.h"
#include "core/items/action_manager.h"
#include "core/items/drink_manager.h"
#include "core/items/item_drag.h"
#include "core/items/item_manager.h"
#include "core/items/items.h"
#include "core/items/masked_window.h"
#include "core/paging/snap_scroll_rect.h"
#include "core/sound/bgm_manager.h"
#include "engine/content/registry.h"

namespace nocturo {

// The calls are sorted by character code, in which capitals come before small letters:
// ItemUseCheck stands before Items, and TMELoader before TextFader.
void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Add<ActionManager>();
  // A scene that places this component can set its fade fields. One made by BgmManager::Ensure()
  // starts with the defaults: volume 1 and a fade of 2 seconds.
  registry.Add<BgmManager>();
  registry.Add<BoxAction>();
  registry.Add<CharFader>();
  registry.Add<CharLimiter>();
  registry.Add<ClearManager>();
  registry.Add<DamageAction>();
  registry.Add<DebugTest>();
  registry.Add<DoorAction>();
  registry.Add<DragObject>();
  registry.Add<DrinkManager>();
  registry.Add<DropObject>();
  registry.Add<FreezerAction>();
  registry.Add<GameOverManager>();
  registry.Add<GuiDebug>();
  registry.Add<HintManager>();
  registry.Add<ItemDragHandle>();
  registry.Add<ItemManager>();
  registry.Add<ItemUseCheck>();
  registry.Add<Items>();
  registry.Add<LockerAction>();
  registry.Add<MaskedWindow>();
  registry.Add<PutObjAction>();
  registry.Add<SceneFader>();
  registry.Add<ScreenFader>();
  registry.Add<ScreenObjectManager>();
  registry.Add<ShelfAction>();
  registry.Add<SinkAction>();
  registry.Add<SnapScrollRect>();
  registry.Add<SpriteAnimation>();
  registry.Add<StageManager>();
  registry.Add<TMELoader>();
  registry.Add<TextFader>();
  registry.Add<UnlockedDoorAction>();
  registry.Add<WindowAction>();
}

}  // namespace nocturo
