#pragma once

#include <vector>

#include "engine/content/resources.h"
#include "stages/finale/battle_manager.h"

namespace nocturo {

// One of the company's six parts. The body is safe while any other stands, and the side parts come back for as long as
// the centre head does.
class SPAttack : public Component {
 public:
  static void Describe(Schema<SPAttack>& is);

  void DoAttack();

  void OnCreate() override { SetHP(); }

 private:
  static bool canAttackBody();

  void SetHP();
  void ShowWounds();
  void damage(int dmg);
  Routine effect();
  void showMsg() const;
  void doDefeat();
  void defeatParts() const;
  Routine ReviveParts();

  PartsType _type = PartsType::Body;
  Ref<Image> uiParts;
  Prefab prefDamage;
  Ref<Object> damageRoot;
  Color normalColor = kWhite;
  Color redColor{1, 120.0f / 255, 120.0f / 255, 1};
  std::vector<Picture> looks;  // from whole to nearly beaten, each for an equal share of the hit points
  Event onBlow;
  Event onRevive;
  int hp = 0;
  int blows = 0;
  bool canAttack = true;
};

}  // namespace nocturo
