#pragma once

#include "core/data/image_data.h"
#include "engine/ui/widgets.h"

namespace nocturo {

// Ends a stage with a numbered clear: the sound, the panel with its picture, and the record.
class ClearManager : public Component {
 public:
  static void Describe(Schema<ClearManager>& is);

  void doClear(int id, int stage);
  // Shows the panel and records nothing.
  void doClear(int endId);
  // A moment later, and with no lead-on from stage 30.
  Routine doClear2(int id, int stage);
  void OnTapNext();

  static void playSE(int id);
  void setEndImage(int id);
  // Null if the panel has no header.
  Text* getHeaderText();
  static Routine forceSPStage();

  // Hooks that this edition leaves idle.
  void onFromCL() {}
  static bool isClearedSP() { return false; }

  void OnCreate() override;

 private:
  void LayOutForLanguage();

  Asset<ClearImageData> clearData;
  Ref<Object> clearPanel;
  Ref<Object> clearImage;
  Ref<Button> btnClShareTwitter;
  Ref<Button> btnClShareLine;
  Ref<Text> HeaderText;
};

}  // namespace nocturo
