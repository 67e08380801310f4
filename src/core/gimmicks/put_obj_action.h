#pragma once

#include "engine/ui/image.h"

namespace nocturo {

// An object that a tween of its owner's moves along. With the tag "flow" it stops while it is dragged.
class PutObjAction : public Component {
 public:
  enum class Direction { NONE = -1, LEFT, RIGHT };
  enum class Type { Inu, Saru, Kiji, Namakeoni, Zaihou, Keito, Pagu, Niwatori, Gorira, Momotarou };

  static void Describe(Schema<PutObjAction>& is);

  Ref<Image> imgKemuri;  // a puff of smoke
  int id = 0;
  int TweenId = 0;
  Vec2 originPos;
  Direction ObjDirection = Direction::NONE;
  Type ObjType = Type::Inu;
  Ref<Image> objImage;

  void SetType(Type kind) { ObjType = kind; }
  void SetType(int kind) { ObjType = static_cast<Type>(kind); }
  void PauseMove(Vec2 worldPosition);
  // Puts the object back where it was paused.
  void ResumeMove();
  void ShowKemuriImage() { imgKemuri->Owner().Show(); }
  void HideKemuriImage() { imgKemuri->Owner().Hide(); }
};

}  // namespace nocturo
