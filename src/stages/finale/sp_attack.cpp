#include "stages/finale/sp_attack.h"

#include <algorithm>

#include "core/effects/damage_action.h"
#include "core/sound/se_const.h"
#include "core/sound/sound_control.h"
#include "engine/scene/world.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"

namespace nocturo {
namespace {

constexpr float kFlashSeconds = 0.05f;
constexpr float kRevivalDelay = 2;
// The numbers of quick blows rise side by side, so that each can be read.
constexpr std::array kNumberLanes{0.0f, -46.0f, 46.0f};
constexpr float kFadeSeconds = 1;

// Fades a part with all that lies on it. It takes presses only while it is seen, at least half opaque, so that a
// press on what shows through a part that falls or rises lands there.
Tween FadePart(Object& part, float from, float to) {
  const Ref group = &part.Require<CanvasGroup>();
  const auto show = [group](float alpha) {
    group->alpha = alpha;
    group->blocksRaycasts = alpha >= 0.5f;
  };
  show(from);
  return TweenValue(Ref(&part), from, to, kFadeSeconds, show);
}

struct PartRules {
  int fullHp;
  int damage;  // divides fullHp, so that no blow takes more from the total than the part had left
  TextTable::Row TextTable::*taunt;
  void (BattleManager::*showDefeatLine)();
};

// In the order of PartsType.
constexpr std::array kParts{
    PartRules{840, 42, &TextTable::btlMsg_L_Head, &BattleManager::ShowMsg_L_Head},
    PartRules{840, 42, &TextTable::btlMsg_R_Head, &BattleManager::ShowMsg_R_Head},
    PartRules{4150, 83, &TextTable::btlMsg_C_Head, &BattleManager::ShowMsg_C_Head},
    PartRules{840, 42, &TextTable::btlMsg_L_Hand, &BattleManager::ShowMsg_L_Arm},
    PartRules{840, 42, &TextTable::btlMsg_R_Hand, &BattleManager::ShowMsg_R_Arm},
    PartRules{2490, 83, &TextTable::btlMsg_Body2, nullptr},
};

const PartRules& RulesOf(PartsType part) { return kParts.at(static_cast<int>(part)); }
BattleManager& Battle() { return *BattleManager::Instance(); }

}  // namespace

void SPAttack::Describe(Schema<SPAttack>& is) {
  is.Field("_type", &SPAttack::_type);
  is.Field("uiParts", &SPAttack::uiParts, Lookup::ByType);
  is.Field("prefDamage", &SPAttack::prefDamage);
  is.Field("damageRoot", &SPAttack::damageRoot);
  is.Field("normalColor", &SPAttack::normalColor);
  is.Field("redColor", &SPAttack::redColor);
  is.Field("looks", &SPAttack::looks);
  is.Field("onBlow", &SPAttack::onBlow);
  is.Field("onRevive", &SPAttack::onRevive);
  is.Handler("DoAttack", &SPAttack::DoAttack);
}

bool SPAttack::canAttackBody() {
  using enum PartsType;
  return std::ranges::all_of(std::array{L_Head, R_Head, C_Head, L_Arm, R_Arm},
                             [](PartsType part) { return Battle().IsDefeated(part); });
}

void SPAttack::SetHP() {
  hp = RulesOf(_type).fullHp;
  ShowWounds();
  Battle().SetHP(Battle().HP() + hp);
}

void SPAttack::ShowWounds() {
  if (hp <= 0 || looks.empty()) return;
  const int fullHp = RulesOf(_type).fullHp;
  uiParts->picture = looks.at((fullHp - hp) * std::ssize(looks) / fullHp);
}

void SPAttack::DoAttack() {
  if (!canAttack || !Battle().isBattleStarted) return;
  if (_type == PartsType::Body && !canAttackBody()) return damage(0);
  Start(effect());
  damage(RulesOf(_type).damage);
}

void SPAttack::damage(int dmg) {
  PlaySE(SEConst::s_attack);
  Object& number = Instantiate(prefDamage, damageRoot.Get());
  number.position.x = kNumberLanes.at(blows++ % kNumberLanes.size());
  Start(number.Require<DamageAction>().damage(dmg));
  onBlow();
  hp -= dmg;
  ShowWounds();
  Battle().SetHP(Battle().HP() - dmg);
  if (hp <= 0) return doDefeat();
  showMsg();
}

Routine SPAttack::effect() {
  uiParts->color = redColor;
  co_await Seconds(kFlashSeconds);
  uiParts->color = normalColor;
}

void SPAttack::showMsg() const {
  Battle().Say(_type == PartsType::Body && !canAttackBody() ? &TextTable::btlMsg_Body : RulesOf(_type).taunt);
}

void SPAttack::doDefeat() {
  canAttack = false;
  defeatParts();
  // The body stays, for the victory sequence to blow up.
  if (_type == PartsType::Body) return;
  PlaySE(SEConst::s_disappear);
  FadePart(Owner(), 1, 0);
  if (!Battle().IsDefeated(PartsType::C_Head)) Start(ReviveParts());
}

void SPAttack::defeatParts() const {
  Battle().SetDefeated(_type, true);
  if (const auto showLine = RulesOf(_type).showDefeatLine) (Battle().*showLine)();
}

Routine SPAttack::ReviveParts() {
  co_await Seconds(kRevivalDelay);
  // Many fingers can finish the body within the delay, and nothing may rise from a battle that is over.
  if (!Battle().isBattleStarted) co_return;
  PlaySE(SEConst::s_gao);
  SetHP();
  onRevive();
  Battle().SetDefeated(_type, false);
  Battle().Say(&TextTable::btlMsg_Revival);
  Battle().isMsgLock = true;
  co_await FadePart(Owner(), 0, 1);
  canAttack = true;
  Battle().isMsgLock = false;
}

}  // namespace nocturo
