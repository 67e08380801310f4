/*
 * Runs the album's panels: the enlarged picture, the hint with its video, and the pass code entry
 * with its error. A tapped cell stores its hint id in HintId, and PlayHintMovie and OnInputPass
 * read it when the player acts. The outcome goes back to the matching cell, which records it and
 * redraws itself.
 */
#include "screens/album/album_manager.h"

#include "core/sound/bgm_manager.h"
#include "engine/base/strings.h"
#include "screens/click.h"
#include "services/adverts/game_ad_manager.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

const TextTable& Texts() { return LocalizeUtil::Texts(kStoryOrder); }

void Open(Object& panel) {
  PlaySE(SEConst::s_get);
  panel.Show();
}

void Close(Object& panel) {
  PlaySE(SEConst::s_ok);
  panel.Hide();
}

AlbumContent* FindCell(AlbumType type, int hintId) {
  // Cells are matched by kind and hint id, not by picture id. The search covers active objects, so
  // callers must be ready for null.
  const Object* holder = FindActive([&](Object& object) {
    // A tagged object without an AlbumContent is passed over.
    const auto* cell = object.tag == AlbumContent::kTag ? object.Get<AlbumContent>() : nullptr;
    return cell && cell->GetAlbumType() == type && cell->GetHintId() == hintId;
  });
  return holder ? holder->Get<AlbumContent>() : nullptr;
}

}  // namespace

void AlbumManager::Describe(Schema<AlbumManager>& is) {
  is.Field("_clearImage", &AlbumManager::_clearImage);
  is.Field("albumPopPanel", &AlbumManager::albumPopPanel);
  is.Field("albumPopupImage", &AlbumManager::albumPopupImage);
  is.Field("hintPanel", &AlbumManager::hintPanel);
  is.Field("btnHintView", &AlbumManager::btnHintView);
  is.Field("btnHintReleased", &AlbumManager::btnHintReleased);
  is.Field("textHintStageNo", &AlbumManager::textHintStageNo);
  is.Field("textHintContent", &AlbumManager::textHintContent);
  is.Field("passPanel", &AlbumManager::passPanel);
  is.Field("passPanelText", &AlbumManager::passPanelText);
  is.Field("passPanel2", &AlbumManager::passPanel2);
  is.Field("passPanel2Text", &AlbumManager::passPanel2Text);
  is.Field("passInput", &AlbumManager::passInput);
  is.Field("errorPanel", &AlbumManager::errorPanel);
  is.Handler("PlayHintMovie", &AlbumManager::PlayHintMovie);
  is.Handler("OnInputPass", &AlbumManager::OnInputPass);
  is.Handler("hidePassPanel", &AlbumManager::hidePassPanel);
  is.Handler("hideErrorPanel", &AlbumManager::hideErrorPanel);
  is.Handler("hideScenePanel", &AlbumManager::hideScenePanel);
  is.Handler("hideHintPanel", &AlbumManager::hideHintPanel);
  is.Handler("onTapBack", &AlbumManager::onTapBack);
}

void AlbumManager::Validate() const {
  // kOutcomesReward is the first special id that needs no code, so it is also the number of codes:
  // ids 0 and 1 each index one.
  if (std::ssize(passCodes->codes) != AlbumContent::kOutcomesReward)
    throw ContentError("the album needs two pass codes");
}

void AlbumManager::OnStart() { BgmManager::Ensure(); }

Picture AlbumManager::GetImage(int id, AlbumType type) const {
  if (type == AlbumType::SP) return GetSPImage(id);
  // Whatever is neither special nor game-over counts as a clear picture.
  return type == AlbumType::GO ? GetGameOverImage(id) : GetClearImage(id);
}

const std::string& AlbumManager::getHintContent(int id) { return Texts().AlbumHintContent[id]; }

const std::string& AlbumManager::getAlbumSpContent(int id) { return Texts().AlbumSPContent[id]; }

void AlbumManager::onTapScene(int id, AlbumType type) {
  albumPopupImage->Require<Image>().picture = GetImage(id, type);
  Open(*albumPopPanel);
}

void AlbumManager::OpenHintPanel(bool isBought) {
  SetHintBought(isBought);
  Open(*hintPanel);
}

void AlbumManager::SetHintBought(bool isBought) {
  // The two buttons exclude each other: one offers the hint, the other marks it as released.
  btnHintView->SetShown(!isBought);
  btnHintReleased->SetShown(isBought);
}

void AlbumManager::PlayHintMovie() {
  const auto release = [self = Ref(this)] {
    // The album may be gone by the time this runs, so the Ref is tested first. HintId is read at
    // that moment, not when the video starts.
    if (self) self->ReleaseHint(self->HintId);
  };
  // The second callback is empty, so the hint is released only through the first.
  GameAdManager::Instance().ShowVideo(release, [] {});
}

void AlbumManager::ReleaseHint(int hintId) {
  // This runs after a video and also when the player taps a cell whose hint is already bought. In
  // the second case ViewHint sets a flag that is already set, which changes nothing.
  SetHintBought(true);
  // This line is Japanese in every language.
  textHintStageNo->text =
      TextTable::Of(Language::Japanese).stageCaption.Get() + std::to_string(Const::AlbumHintStageNo.at(hintId));
  LocalizeUtil::WriteBody(*textHintContent, getHintContent(hintId));
  if (AlbumContent* cell = FindCell(AlbumType::GO, hintId)) cell->ViewHint();
}

void AlbumManager::ShowPassPanel(const std::string& text) {
  // Empty text selects the standard message, which showLockedHint relies on when it passes {}.
  LocalizeUtil::WriteBody(*passPanelText, text.empty() ? Texts().SPAlbumPassText1.Get() : text);
  Open(*passPanel);
}

void AlbumManager::ShowPassPanel2() {
  // Clears what was typed for an earlier cell or attempt.
  passInput->text.clear();
  // HintId serves as the index of the special text, so the cell must have set it before this call.
  // From showLockedHint it is 0 or 1.
  LocalizeUtil::WriteBody(*passPanel2Text, getAlbumSpContent(HintId));
  Open(*passPanel2);
}

bool AlbumManager::inputPassCheck(int passid) const {
  // The range is checked before the code is indexed: with two codes, -1 and 2 are refused.
  if (passid < 0 || passid >= std::ssize(passCodes->codes)) return false;
  // Letter case does not matter, so "AbC" matches a code "abc". Spaces are not trimmed here.
  return LowerCase(passInput->text) == LowerCase(passCodes->codes[passid]);
}

void AlbumManager::OnInputPass() {
  // After a wrong code the entry panel stays open beneath the error, and the typed text is kept
  // for another try.
  if (!inputPassCheck(HintId)) {
    PlaySE(SEConst::s_ok);
    return errorPanel->Show();
  }
  // This must come before the check of the last picture, which reads the flag that is set here.
  if (AlbumContent* cell = FindCell(AlbumType::SP, HintId)) cell->ViewPassScene(HintId);
  AlbumContent* last = FindCell(AlbumType::SP, AlbumContent::kLastReward);
  // The last cell tests its own reward only when it starts, so it is released from here. If code 1
  // was the only thing missing, entering it opens pictures 1 and 3 together.
  if (last && AlbumContent::checkLastAlbum()) last->ViewLastScene();
  // The keyboard still reaches the field while the error is shown.
  errorPanel->Hide();
  hidePassPanel();
}

void AlbumManager::hidePassPanel() {
  // Either pass panel may be the open one, so both are hidden. Only one goes through Close, which
  // keeps the sound from playing twice.
  Close(*passPanel);
  passPanel2->Hide();
}

void AlbumManager::hideErrorPanel() { Close(*errorPanel); }

void AlbumManager::hideScenePanel() { Close(*albumPopPanel); }

void AlbumManager::hideHintPanel() { Close(*hintPanel); }

void AlbumManager::onTapBack() {
  PlaySE(SEConst::s_ok);
  Start(LoadSceneAfterClick(Const::SCENE_SELECT));
}

}  // namespace nocturo
