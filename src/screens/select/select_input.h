#pragma once

#include <vector>

#include "engine/ui/widgets.h"
#include "screens/paging/page_swipe.h"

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

// Turns the select screen's pages, unless a stage is starting or the help is open.
class SelectStageSwipe : public PageSwipe {
 public:
  static void Describe(Schema<SelectStageSwipe>& is);

 private:
  bool IsFrozen() const override;
  bool IsCovered() const override { return selectUI->isActiveHelp() || howToPanel->IsShown(); }

  Ref<SelectUIAction> selectUI;
  Ref<Object> howToPanel;
};

}  // namespace nocturo
