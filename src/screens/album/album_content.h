#pragma once

#include "engine/scene/object.h"
#include "screens/album/album_records.h"

namespace nocturo {

enum class AlbumState { Locked, Hinted, Released };
using AlbumReactiveProperty = Cell<AlbumState>;

// One cell of the album. It takes taps in every state, so a picture that a pass code releases opens at once.
class AlbumContent : public Component {
 public:
  using albumType = AlbumType;

  static constexpr auto kTag = "AlbumItem";
  // Special pictures 0 and 1 are released by pass codes, and these two by collecting.
  static constexpr int kOutcomesReward = 2;
  static constexpr int kLastReward = 3;

  static void Describe(Schema<AlbumContent>& is);

  const AlbumReactiveProperty& AlbumStatus() const { return albumStatus; }
  albumType GetAlbumType() const { return _type; }
  int GetHintId() const { return hintId; }

  // Whether every clear and game-over picture is earned; the first three special ones; and both together.
  static bool checkAlbumNormalAll();
  static bool checkSPAlbum();
  static bool checkLastAlbum() { return checkAlbumNormalAll() && checkSPAlbum(); }

  void OnTapAlbum();
  void ViewHint();
  void ViewPassScene(int passid) { Release(passid); }
  void ViewLastScene() { Release(kLastReward); }

  void Validate() const override;
  void OnStart() override;

 private:
  AlbumEntry Entry() const { return {_type, id}; }
  Flag BoughtHint() const { return {"ALBUM_HINT_VIEW_GO", hintId}; }
  bool IsRewardDue() const;
  bool checkSceneOwnStatus();
  void SetAlbumState(AlbumState state) { albumStatus.Set(state); }
  void subscribeAction(AlbumState state);
  void CheckAndShowNewMark() { newImage->SetShown(Entry().IsNew()); }
  void setAlbumView() { Entry().Viewed().Set(); }
  void showLockedHint();
  void showHint();
  void Release(int specialId);

  albumType _type = albumType::CL;
  AlbumReactiveProperty albumStatus;
  int id = 0;
  bool hasHint = false;
  int hintId = -1;  // a special cell's is its own id, which for the first two also names the pass code
  Ref<Object> albumImage;
  Ref<Object> newImage;
  Ref<Object> lockImage;
};

}  // namespace nocturo
