/*
 * Runs title cards as routines that end by loading a scene. The ordinary card lasts as long as the
 * sound that is playing, while the slow cards share one routine with fixed times and differ in
 * their SlowCard settings.
 */
#include "core/flow/screen_fader.h"

#include "core/effects/fade_group.h"
#include "core/flow/stage_manager.h"
#include "core/sound/sound_control.h"
#include "core/tags.h"
#include "engine/ui/widgets.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {

namespace {

constexpr float kSilentCardSeconds = 5;
constexpr float kSlowFadeSeconds = 3;
constexpr float kSlowCardHoldSeconds = 2;

}  // namespace

void ScreenFader::Describe(Schema<ScreenFader>& is) {
  is.Field("screen", &ScreenFader::screen, Lookup::Optional);
  is.Field("sceneText", &ScreenFader::sceneText);
}

void ScreenFader::OnCreate() {
  if (!IsInstance()) return Destroy();
  FillByTag(screen, Tags::kTitleCard);
}

void ScreenFader::StartFade(int stage) { Start(ShowStageCard(stage)); }

void ScreenFader::StartFadeSP() {
  // Replaces the card for good, so later fades of this instance use the special one too.
  screen = RequireWithTag(Tags::kSpecialTitleCard);
  Start(ShowSlowCard({.scene = Const::SCENE_SP, .playsStartSound = true}));
}

// A delay of 0 shows the caption as soon as the fade ends, unlike no delay, which leaves the
// caption untouched.
void ScreenFader::StartFadeSP_b() { Start(ShowSlowCard({.scene = Const::SCENE_SP_B, .captionDelay = 0})); }

void ScreenFader::StartFadeSP_c() { Start(ShowSlowCard({.scene = Const::SCENE_SP_C})); }

void ScreenFader::StartFadeST30b() { Start(ShowSlowCard({.scene = Const::SCENE_STAGE_30b, .captionDelay = 1})); }

std::string ScreenFader::getSceneText(int stage) {
  return LocalizeUtil::StageWord(kPanelOrder) + std::to_string(stage);
}

Routine ScreenFader::ShowStageCard(int stage) {
  co_await Seconds(0.5f);
  LocalizeUtil::WriteBody(*sceneText, getSceneText(stage));
  // Not awaited: the card fades in while the sound is being waited for.
  FadeCardIn(0.5f);
  if (SoundControl::isSoundEnabled()) {
    while (SoundControl::Instance().isPlaying()) co_await NextFrame();
  } else {
    co_await Seconds(kSilentCardSeconds);
  }
  LoadScene(StageManager::SceneOf(stage));
}

Routine ScreenFader::ShowSlowCard(SlowCard card) {
  co_await NextFrame();
  if (card.playsStartSound) PlaySE(SEConst::s_StageStart);
  co_await FadeCardIn(kSlowFadeSeconds);
  const float captionDelay = card.captionDelay.value_or(0);
  if (captionDelay > 0) co_await Seconds(captionDelay);
  if (card.captionDelay) sceneText->Owner().Show();
  // The caption's delay is taken out of the hold, so it must not exceed 2 seconds. A delay of 1
  // leaves 1, and the total stays at 3 + 2 = 5.
  co_await Seconds(kSlowCardHoldSeconds - captionDelay);
  LoadScene(card.scene);
}

Tween ScreenFader::FadeCardIn(float seconds) { return FadeGroup(screen, 0, 1, seconds); }

}  // namespace nocturo
