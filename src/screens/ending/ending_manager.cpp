/*
 * Runs the ending as one chain of coroutines: Play records the progress, then awaits the opening,
 * the walk, the slides and the closing in turn. Close finishes by showing obj_next, and from there
 * taps take over, leading through three review pages that share one text field. Both answers on
 * the last page end in GoToTitle, which stops the music and loads the title.
 */
#include "screens/ending/ending_manager.h"

#include <array>

#include "core/data/flag.h"
#include "core/effects/fade_group.h"
#include "core/flow/stage_manager.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/se_const.h"
#include "core/sound/sound_control.h"
#include "engine/scene/world.h"
#include "engine/time/coroutine_utils.h"
#include "screens/links.h"
#include "services/current_host.h"
#include "services/service_settings.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

// How long each slide stays, in slide order; together they last 37.5 seconds. Its length also sets
// how many pictures and captions Validate demands.
constexpr std::array kSlideSeconds{4.5f, 4.5f, 5.0f, 5.0f, 2.5f, 5.0f, 4.0f, 4.0f, 3.0f};
constexpr float kFadeSeconds = 2;

const TextTable& Texts() { return LocalizeUtil::Texts(kStoryOrder); }
void Click() { PlaySE(SEConst::s_ok); }

}  // namespace

void EndingManager::Describe(Schema<EndingManager>& is) {
  is.Field("fade", &EndingManager::fade);
  is.Field("obj_bg", &EndingManager::obj_bg);
  is.Field("obj_screen", &EndingManager::obj_screen);
  is.Field("txt_fin", &EndingManager::txt_fin);
  is.Field("obj_next", &EndingManager::obj_next);
  is.Field("bg1", &EndingManager::bg1);
  is.Field("endImages", &EndingManager::endImages);
  is.Field("endCaptions", &EndingManager::endCaptions);
  is.Field("obj_hukidasi", &EndingManager::obj_hukidasi);
  is.Field("obj_serihu1", &EndingManager::obj_serihu1);
  is.Field("obj_serihu2", &EndingManager::obj_serihu2);
  is.Field("obj_player", &EndingManager::obj_player);
  is.Field("obj_player2", &EndingManager::obj_player2);
  is.Field("obj_player3", &EndingManager::obj_player3);
  is.Field("target_player", &EndingManager::target_player);
  is.Field("obj_review", &EndingManager::obj_review);
  is.Field("obj_review_boss1", &EndingManager::obj_review_boss1);
  is.Field("obj_review_boss2", &EndingManager::obj_review_boss2);
  is.Field("review_links", &EndingManager::review_links);
  is.Field("review_text", &EndingManager::review_text);
  is.Field("review_next1", &EndingManager::review_next1);
  is.Field("review_next2", &EndingManager::review_next2);
  is.Field("review_btn_yes", &EndingManager::review_btn_yes);
  is.Field("review_btn_no", &EndingManager::review_btn_no);
  // The tap methods have no caller inside this class and are reached through these names;
  // openReview is both bound here and called by onTapReviewOK.
  is.Handler("OnTapNext", &EndingManager::OnTapNext);
  is.Handler("OnTapReviewNext1", &EndingManager::OnTapReviewNext1);
  is.Handler("OnTapReviewNext2", &EndingManager::OnTapReviewNext2);
  is.Handler("onTapReviewOK", &EndingManager::onTapReviewOK);
  is.Handler("onTapReviewNG", &EndingManager::onTapReviewNG);
  is.Handler("OnTapIcon1", &EndingManager::OnTapIcon1);
  is.Handler("OnTapIcon2", &EndingManager::OnTapIcon2);
  is.Handler("onTapTwitterAcc", &EndingManager::onTapTwitterAcc);
  is.Handler("openReview", &EndingManager::openReview);
}

void EndingManager::Validate() const {
  // ShowSlides uses one index for this table and both lists, so a shorter list would be read past
  // its end.
  if (endImages.size() != kSlideSeconds.size() || endCaptions.size() != kSlideSeconds.size()) {
    throw ContentError("the ending needs nine slides, and a caption for each");
  }
}

Routine EndingManager::Play() {
  // Recorded first, so that quitting halfway loses nothing.
  Flag(Const::SHOWED_ED).Set();
  StageManager::clearStage(Const::STAGE_SP, 0);
  co_await Open();
  co_await WalkOut();
  co_await ShowSlides();
  co_await Close();
}

Routine EndingManager::Open() {
  PlaySE(SEConst::s_bom2);
  co_await Seconds(1);
  PlaySE(SEConst::s_hakai);
  co_await Seconds(3);
  // Cover is not awaited. The picture changes in its callback, so that the swap happens behind the
  // cover and not in plain view.
  fade->Cover(kFadeSeconds, [this] {
    obj_bg->picture = bg1;
    fade->Uncover(kFadeSeconds);
  });
  // Waits out both halves of the fade, 2 + 2 = 4 seconds, before the walk may begin.
  co_await Seconds(2 * kFadeSeconds);
}

Routine EndingManager::WalkOut() {
  co_await Seconds(2);
  obj_player->Show();
  for (const Ref<Object>& marker : target_player) {
    // The move is not awaited either: the two-second wait below starts along with it and sets the
    // pace from marker to marker.
    MoveY(obj_player, marker, 1);
    PlaySE(SEConst::s_pair);
    co_await Seconds(2);
  }
  co_await Seconds(1);
  obj_player->Hide();
  // The vector lives in the coroutine's frame until the loop ends, so the references to its
  // elements stay valid across the waits.
  for (const Ref<Object>& pose : std::vector{obj_player2, obj_player3}) {
    pose->Show();
    co_await Seconds(1.5f);
    pose->Hide();
  }
}

Routine EndingManager::ShowSlides() {
  BgmManager::Ensure().Play(SEConst::BGM_ending, true);
  for (std::size_t slide = 0; slide < kSlideSeconds.size(); ++slide) {
    obj_bg->picture = endImages[slide];
    // One caption is visible at a time, since each is hidden before the next slide begins.
    endCaptions[slide]->Show();
    co_await Seconds(kSlideSeconds[slide]);
    endCaptions[slide]->Hide();
  }
}

Routine EndingManager::Close() {
  obj_hukidasi->Show();
  co_await Seconds(1.5f);
  obj_serihu1->Show();
  co_await Seconds(1.5f);
  obj_serihu2->Show();
  co_await Seconds(3.5f);
  co_await FadeGroup(obj_screen, 0, 1, kFadeSeconds);
  co_await Seconds(2);
  txt_fin->Show();
  co_await Seconds(2);
  obj_next->Show();
}

void EndingManager::OnTapNext() {
  BgmManager::Ensure().Stop();
  Click();
  // The last slide is still in the background, so the earlier picture is put back behind the
  // review pages.
  obj_bg->picture = bg1;
  // Close left obj_screen at full opacity, so it has to go before the review is shown.
  for (const Ref<Object>& shown : {obj_hukidasi, obj_serihu1, obj_serihu2, obj_next, obj_screen}) shown->Hide();
  LocalizeUtil::WriteBody(*review_text, Texts().msg_review1.Get());
  obj_review->Show();
  review_next1->Show();
  review_next2->Hide();
}

void EndingManager::OnTapReviewNext1() {
  Click();
  review_text->text = Texts().msg_review2.Get();
  review_next1->Hide();
  review_next2->Show();
  review_links->Show();
}

// Last page: the answer buttons replace the next button, and the links, which belong to the second
// page only, disappear.
void EndingManager::OnTapReviewNext2() {
  Click();
  review_text->text = Texts().msg_review3.Get();
  for (const Ref<Object>& gone : {obj_review_boss1, review_next2, review_links}) gone->Hide();
  for (const Ref<Object>& next : {obj_review_boss2, review_btn_no, review_btn_yes}) next->Show();
}

void EndingManager::onTapReviewOK() {
  // GoToTitle sets this flag, so a second tap on either answer during its short wait neither opens
  // the store page again nor loads the title twice.
  if (isLeaving) return;
  Click();
  openReview();
  GoToTitle();
}

void EndingManager::onTapReviewNG() {
  if (isLeaving) return;
  Click();
  GoToTitle();
}

void EndingManager::GoToTitle() {
  isLeaving = true;
  Click();
  // The delay lets the click sound before the scene changes. The callback captures nothing, so it
  // does not depend on this component when it runs.
  CoroutineUtils::CallWaitForSeconds(0.2f, [] {
    BgmManager::Ensure().StopImmediately();
    LoadScene(Const::SCENE_TITLE);
  });
}

void EndingManager::OnTapIcon1() {
  Click();
  OpenLink(&Links::firstGameStorePage);
}
void EndingManager::OnTapIcon2() {
  Click();
  OpenLink(&Links::secondGameStorePage);
}
void EndingManager::onTapTwitterAcc() { OpenLink(&Links::developerAccount); }
void EndingManager::openReview() { CurrentDevice().OpenUrl(ServiceSettings::Get().androidAppUrl); }

}  // namespace nocturo
