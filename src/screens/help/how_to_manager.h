#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nocturo {

// The animated guide: a finger taps a key, and then the key is swiped onto a door.
class HowToManager : public Component {
 public:
  static void Describe(Schema<HowToManager>& is);

  void onTapNext();

  void OnEnable() override;
  void OnDisable() override { resetItems(); }

 private:
  Routine onStartAnimTap();
  Routine onNextProcess();
  Routine finishAnim();
  void resetItems();
  void ShowStep(const Picture& background, const std::string& words, const Picture& button);

  Ref<Object> finger;
  Ref<Object> key;
  Ref<Object> item;
  Ref<Object> fingerTarget1;
  Ref<Object> fingerTarget2;
  Picture bg1;
  Picture bg2;
  Picture bg3;
  Ref<Image> btnNext;
  Picture btnFinishImage;
  Picture btnFirstImage;
  Ref<Text> howtoText;
  Vec2 oldItemPos;
  bool isFinishButton = false;
};

}  // namespace nocturo
