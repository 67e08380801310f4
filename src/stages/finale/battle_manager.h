#pragma once

#include <array>
#include <string>

#include "engine/scene/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "text/localize_util.h"

namespace nocturo {

class Stage31battleAction;

enum class PartsType { L_Head, R_Head, C_Head, L_Arm, R_Arm, Body };
inline const char* EnumNames(PartsType) { return "L_Head R_Head C_Head L_Arm R_Arm Body"; }

// The state of the final battle: the company's total hit points, which of its parts are down, the message line and
// the clock. A total below zero wins, and the clock at zero loses.
class BattleManager : public SceneSingleton<BattleManager> {
 public:
  static void Describe(Schema<BattleManager>& is);

  bool isBattleStarted = false;  // taps do damage and the clock runs
  bool isMsgLock = false;        // the message line keeps its text

  int HP() const { return _hp; }
  void SetHP(int value);

  bool IsDefeated(PartsType part) const { return isDefeat.at(static_cast<int>(part)); }
  void SetDefeated(PartsType part, bool value) { isDefeat.at(static_cast<int>(part)) = value; }

  void ShowMsg(const std::string& msg);
  // A battle text in the current language, and the line with which each part falls.
  void Say(TextTable::Row TextTable::*line) { ShowMsg(LocalizeUtil::Texts(kStoryOrder).*line); }
  void ShowMsg_C_Head() { Say(&TextTable::btlMsg_C_Head_Defeat); }
  void ShowMsg_R_Head() { Say(&TextTable::btlMsg_R_Head_Defeat); }
  void ShowMsg_L_Head() { Say(&TextTable::btlMsg_L_Head_Defeat); }
  void ShowMsg_R_Arm() { Say(&TextTable::btlMsg_R_Hand_Defeat); }
  void ShowMsg_L_Arm() { Say(&TextTable::btlMsg_L_Hand_Defeat); }

  void OnCreate() override;
  void OnFrame() override;

 private:
  static constexpr double MAX_TIME = 30;

  // One below the sum of the parts, so that it reads 9999 and is negative just when all of them are at zero.
  int _hp = -1;
  int fullHp = 1;  // the highest total so far, which fills the bar
  double timeCount = MAX_TIME;
  std::array<bool, 6> isDefeat{};
  Ref<Stage31battleAction> stage31Action;
  Ref<Image> timebar;
  Ref<Text> msgWindow;
  Ref<Text> hp_value;
  Ref<Image> hpbar;
  Ref<Text> time_value;
};

}  // namespace nocturo
