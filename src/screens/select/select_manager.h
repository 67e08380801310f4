#pragma once

#include <optional>
#include <vector>

#include "core/paging/snap_scroll_rect.h"

namespace nocturo {

// The hub: it opens the stages' windows, lights the badges, picks the first page and leads to the other screens.
class SelectManager : public Component {
 public:
  static void Describe(Schema<SelectManager>& is);

  // Whether the item library, or the album, holds something that the player has not opened yet.
  static bool checkNewItem();
  static bool checkNewScene();

  void OnTapConfig();
  void onTapHome();
  void OnTapSceneCollection();
  void OnTapItemLib();

  void OnCreate() override;
  void OnStart() override;

 private:
  static bool checkStageUnlock(int stage);

  void OpenWindows();
  void setSuccessImage(int stage);
  // None leaves the view on the page that the scene gives it.
  std::optional<int> OpeningPage() const;
  Routine setPagePosition(std::optional<int> page);

  std::vector<Ref<Object>> stageWindows;  // the first is stage 1's
  int MaxStage = 0;                       // the index of the last open window
  Ref<SnapScrollRect> snapscroll;
  Ref<Object> spDoor;
  std::vector<Ref<Object>> newItems;
  std::vector<Ref<Object>> newAlbums;
  Ref<Object> configPanel;
};

}  // namespace nocturo
