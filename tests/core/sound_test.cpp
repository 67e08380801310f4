/*
 * Checks sound effects and music by counting the voices of the test speaker and reading which
 * sounds were started. Effects go through SoundControl and end with their scene; music goes
 * through BgmManager, which carries its source over from one scene to the next.
 */
#include "core/flow/stage_manager.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/sound_control.h"
#include "core_fixture.h"

namespace nocturo {

namespace {

class Sounds : public CoreTest {
 protected:
  Sounds() { OpenObjects(""); }

  std::size_t Voices() const { return game.host.speaker.voices.size(); }
};

TEST(VoiceVolumes, StepDownGeometricallyFromTheFirst) {
  SoundControl::AudioClipInfo effect(10, 2);
  // Each value is the one before times about -0.796: 2 gives -1.592, and that gives 1.267. The
  // tenth is 2 * 0.796^9, about 0.256.
  for (const double volume : {2.0, -1.5919, 1.2670, -1.0085, 0.8027, -0.6389, 0.5085, -0.4047, 0.3221, -0.2564}) {
    EXPECT_NEAR(effect.TakeVoice(1), volume, 0.0002);
  }
}

TEST_F(Sounds, AnEleventhStartIsDroppedUntilGameTimeFreesAVoice) {
  for (int start = 0; start < 11; ++start) PlaySE(SEConst::s_get);
  EXPECT_EQ(game.TakeSounds().size(), 10u);

  // Voices are freed by game time: with the scale at 0, waiting 0.2 seconds frees none, while 0.12
  // seconds at normal scale is enough.
  Time().timeScale = 0;
  game.Wait(0.2);
  PlaySE(SEConst::s_get);
  EXPECT_EQ(game.TakeSounds(), Names{});

  Time().timeScale = 1;
  game.Wait(0.12);
  PlaySE(SEConst::s_get);
  EXPECT_EQ(game.TakeSounds(), Names{"s_get"});
  EXPECT_THROW(PlaySE("s_unheard_of"), ContentError);
}

TEST_F(Sounds, ALoopLastsUntilItIsReplacedOrItsSceneEnds) {
  SoundControl::Instance().playSE(SEConst::s_bubble, true);
  SoundControl::Instance().playSE(SEConst::s_typing, true);
  game.Wait(3);
  EXPECT_EQ(Voices(), 1u);
  // A running loop does not count as playing here.
  EXPECT_FALSE(SoundControl::Instance().isPlaying());
  OpenObjects("");
  EXPECT_EQ(Voices(), 0u);
}

TEST_F(Sounds, MusicCrossFadesAndOutlivesScenes) {
  BgmManager& music = BgmManager::Ensure();
  music.Play(SEConst::BGM_Main_title, true);
  const Ref<AudioSource> first = music.CurrentAudioSource;
  game.Wait(2.1);
  OpenObjects("<BgmManager/>");
  music.Play(SEConst::BGM_Main_title, true);
  music.Play("unheard_of", true);
  EXPECT_EQ(music.CurrentAudioSource, first);
  EXPECT_TRUE(game.log.Has("BGM名[unheard_of]が見つかりません。"));

  music.Play(SEConst::BGM_Battle1, true);
  // The fade is linear over two seconds, so after 0.5 the old track is at 0.75 and the new one at
  // 0.25.
  game.Wait(0.5);
  EXPECT_NEAR(first->Volume(), 0.75, 0.02);
  EXPECT_NEAR(music.CurrentAudioSource->Volume(), 0.25, 0.02);
  game.Wait(1.6);
  EXPECT_EQ(Voices(), 1u);
  EXPECT_EQ(game.Music(), "s_SP_battle1");
}

TEST_F(Sounds, AStoppedTrackRestartsOnlyAfterStopImmediately) {
  BgmManager& music = BgmManager::Ensure();
  music.Play(SEConst::BGM_ending, true);
  music.Stop();
  game.Wait(2.1);
  music.Play(SEConst::BGM_ending, true);
  EXPECT_EQ(game.Music(), "");
  music.StopImmediately();
  music.Play(SEConst::BGM_ending, true);
  EXPECT_EQ(game.Music(), "s_ending");
}

TEST_F(Sounds, TheSwitchSilencesAllAndBringsMusicBackOutsideTheSpecialStage) {
  for (const auto& [stage, track] : {std::pair{30, "BGM_take2_192bit"}, {31, ""}}) {
    StageManager::StageNumber = stage;
    SoundControl::disableSoundConfig();
    // This request stays silent. Switching sound on again picks the track by stage instead: 30
    // gets one, 31 none.
    BgmManager::Ensure().Play(SEConst::BGM_ending, true);
    EXPECT_FALSE(SoundControl::Instance().playSE(SEConst::s_get, false));
    EXPECT_EQ(Voices(), 0u);
    SoundControl::enableSoundConfig();
    EXPECT_EQ(game.Music(), track);
  }
}

}  // namespace

}  // namespace nocturo
