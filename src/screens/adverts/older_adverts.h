#pragma once

// Older advert components, which scenes may still hold and bind. None of them shows an advert.

#include "core/paging/snap_scroll_rect.h"
#include "engine/scene/singleton.h"
#include "engine/ui/widgets.h"

namespace nocturo {

class ReturnADManager : public SceneSingleton<ReturnADManager> {
 public:
  void DestroyPanel() {}

  void OnCreate() override;
};

class ReturnAD : public Component {
 public:
  static void Describe(Schema<ReturnAD>& is);

  void OnTapOK();

  void OnStart() override;

 private:
  Ref<Button> ButtonOK;
};

class SelectStageAdManager : public Component {
 public:
  static void Describe(Schema<SelectStageAdManager>& is);

  void onChangePageAdAction();

  void OnCreate() override;

 private:
  Ref<SnapScrollRect> snapScroll;
};

class InStageAdManager : public Component {};

}  // namespace nocturo
