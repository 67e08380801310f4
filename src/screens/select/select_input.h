#pragma once

#include <vector>

#include "core/paging/snap_scroll_rect.h"
#include "engine/input/pointer_router.h"
#include "engine/ui/widgets.h"

namespace nocturo {

// Wires buttons of the select screen. Those of both itemButtons and configButtons open the help panel.
class SelectUIAction : public Component {
 public:
  static void Describe(Schema<SelectUIAction>& is);

  bool isActiveHelp() const { return helpMenu->IsShown(); }

  void OnEnable() override;

 private:
  std::vector<Ref<Button>> albumButtons;
  std::vector<Ref<Button>> itemButtons;
  std::vector<Ref<Button>> configButtons;
  Ref<Object> helpMenu;
};

// Turns the select screen's pages by a swipe anywhere on the screen.
class SelectStageSwipe : public Component {
 public:
  static void Describe(Schema<SelectStageSwipe>& is);

  void OnEnable() override;
  void OnFrame() override;

 private:
  void OnSwipe(const Swipe& swipe);

  Ref<SelectUIAction> selectUI;
  Ref<Object> howToPanel;
  Ref<SnapScrollRect> scrollRect;
  // The view may have turned the page itself by the time a swipe is reported, so swipes count from this one.
  int pageBeforeSwipe = 0;
};

}  // namespace nocturo
