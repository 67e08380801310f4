/*
 * Takes one album cell from its flags to what it shows and how it answers a tap. OnStart derives
 * the state from the flags, and an observer of that state switches the picture and the lock. Taps
 * open panels through AlbumManager, which must exist in the scene because Album() dereferences its
 * instance. News comes back through ViewHint and Release, which set a flag before they change the
 * state.
 */
#include "screens/album/album_content.h"

#include <fmt/format.h>

#include "core/flow/stage_manager.h"
#include "screens/album/album_manager.h"
#include "text/const.h"

namespace nocturo {
namespace {

AlbumManager& Album() { return *AlbumManager::Instance(); }

Flag SpecialReleased(int id) { return AlbumEntry{AlbumType::SP, id}.Earned(); }

}  // namespace

void AlbumContent::Describe(Schema<AlbumContent>& is) {
  is.Field("_type", &AlbumContent::_type);
  is.Field("id", &AlbumContent::id);
  is.Field("hasHint", &AlbumContent::hasHint);
  is.Field("hintId", &AlbumContent::hintId);
  is.Field("albumImage", &AlbumContent::albumImage);
  is.Field("newImage", &AlbumContent::newImage);
  is.Field("lockImage", &AlbumContent::lockImage);
  is.Handler("OnTapAlbum", &AlbumContent::OnTapAlbum);
}

void AlbumContent::Validate() const {
  if (!Entry().Exists()) throw ContentError(fmt::format("no album picture {} of this kind", id));
  // A special cell's hint must be its own id. For the other kinds it is an index into
  // AlbumHintStageNo.
  const bool isKnownHint =
      _type == albumType::SP ? hintId == id : hintId >= 0 && hintId < std::ssize(Const::AlbumHintStageNo);
  if (hasHint && !isKnownHint) throw ContentError(fmt::format("album picture {} cannot have hint {}", id, hintId));
}

void AlbumContent::OnStart() {
  if (checkSceneOwnStatus()) CheckAndShowNewMark();
  albumStatus.Observe([this](AlbumState state) { subscribeAction(state); });
}

bool AlbumContent::checkAlbumNormalAll() { return HasEarnedAll(albumType::CL) && HasEarnedAll(albumType::GO); }

bool AlbumContent::checkSPAlbum() {
  // Checks pictures 0 to 2. Picture 3 is the reward for these, so including it would make it wait
  // for itself.
  for (int special = 0; special < kLastReward; ++special) {
    if (!SpecialReleased(special).IsSet()) return false;
  }
  return true;
}

bool AlbumContent::IsRewardDue() const {
  if (_type != albumType::SP) return false;
  // With every clear and game-over picture earned but pass code 1 still missing, picture 2 is due
  // and picture 3 is not.
  return (id == kOutcomesReward && checkAlbumNormalAll()) || (id == kLastReward && checkLastAlbum());
}

bool AlbumContent::checkSceneOwnStatus() {
  // A reward that is due is marked before the flag is read, so the cell is released in this same
  // pass.
  if (IsRewardDue()) Entry().Earned().Set();
  const bool isEarned = Entry().Earned().IsSet();
  if (isEarned) {
    SetAlbumState(AlbumState::Released);
  } else if (_type == albumType::GO && hasHint && BoughtHint().IsSet()) {
    SetAlbumState(AlbumState::Hinted);
  }
  return isEarned;
}

void AlbumContent::subscribeAction(AlbumState state) {
  const bool isReleased = state == AlbumState::Released;
  if (isReleased) albumImage->Require<Image>().picture = Album().GetImage(id, _type).Small();
  albumImage->SetShown(isReleased);
  // A cell without a hint shows no lock, so until its release it shows neither image.
  lockImage->SetShown(hasHint && !isReleased);
}

void AlbumContent::OnTapAlbum() {
  if (albumStatus.Get() == AlbumState::Released) {
    Album().onTapScene(id, _type);
    // The view is recorded before the mark is refreshed, so that the refresh can take it into
    // account.
    setAlbumView();
    return CheckAndShowNewMark();
  }
  if (!hasHint) return;
  // PlayHintMovie and OnInputPass read this later to learn which cell is meant, so it must be set
  // before a panel opens.
  Album().HintId = hintId;
  if (albumStatus.Get() == AlbumState::Hinted) {
    showHint();
  } else {
    showLockedHint();
  }
}

void AlbumContent::showLockedHint() {
  if (_type != albumType::SP) return Album().ShowLockedHintPanel();
  // Until the special stages are cleared, the empty text asks for the standard message. After
  // that, cells 0 and 1 open the code entry, and cells 2 and 3 show their own text.
  if (!StageManager::isClearedSP()) return Album().ShowPassPanel({});
  if (id < kOutcomesReward) return Album().ShowPassPanel2();
  Album().ShowPassPanel(AlbumManager::getAlbumSpContent(id));
}

void AlbumContent::showHint() {
  Album().ReleaseHint(hintId);
  Album().ShowHintPanel();
}

void AlbumContent::ViewHint() {
  if (_type != albumType::GO) return;
  BoughtHint().Set();
  SetAlbumState(AlbumState::Hinted);
}

void AlbumContent::Release(int specialId) {
  // The flag is chosen by specialId, but the state and the new mark are this cell's, so callers
  // must pass this cell's own id.
  SpecialReleased(specialId).Set();
  SetAlbumState(AlbumState::Released);
  CheckAndShowNewMark();
}

}  // namespace nocturo
