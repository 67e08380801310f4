#pragma once

#include <string>
#include <vector>

#include "core/data/image_data.h"
#include "engine/scene/singleton.h"
#include "engine/ui/widgets.h"
#include "screens/album/album_content.h"

namespace nocturo {

// The codes that release the first special pictures, from settings/AlbumPassCodes.xml.
struct AlbumPassCodes {
  static void Describe(Schema<AlbumPassCodes>& is) { is.Field("codes", &AlbumPassCodes::codes); }

  std::vector<std::string> codes;  // by pass id
};

// The album's panels: the large view, the hint that a video buys, and the pass codes.
class AlbumManager : public SceneSingleton<AlbumManager> {
 public:
  static void Describe(Schema<AlbumManager>& is);

  int HintId = -1;  // of the locked cell that was tapped last

  Picture GetClearImage(int id) const { return _clearImage->GetClearSprite(id); }
  Picture GetGameOverImage(int id) const { return _clearImage->GetGameOverSprite(id); }
  Picture GetSPImage(int id) const { return _clearImage->GetSpecialSprite(id); }
  Picture GetImage(int id, AlbumType type) const;
  static const std::string& getHintContent(int id);
  static const std::string& getAlbumSpContent(int id);

  void onTapScene(int id, AlbumType type);
  void ShowLockedHintPanel() { OpenHintPanel(false); }
  void ShowHintPanel() { OpenHintPanel(true); }
  // Writes the hint into its panel and marks its cell as hinted.
  void ReleaseHint(int hintId);
  // With no text it asks the player to clear every stage.
  void ShowPassPanel(const std::string& text);
  void ShowPassPanel2();

  void Validate() const override;
  void OnStart() override;

 private:
  void OpenHintPanel(bool isBought);
  void SetHintBought(bool isBought);
  void PlayHintMovie();
  void OnInputPass();
  bool inputPassCheck(int passid) const;
  void hidePassPanel();
  void hideErrorPanel();
  void hideScenePanel();
  void hideHintPanel();
  void onTapBack();

  Asset<ClearImageData> _clearImage;
  Asset<AlbumPassCodes> passCodes;
  Ref<Object> albumPopPanel;
  Ref<Object> albumPopupImage;
  Ref<Object> hintPanel;
  Ref<Object> btnHintView;
  Ref<Object> btnHintReleased;
  Ref<Text> textHintStageNo;
  Ref<Text> textHintContent;
  Ref<Object> passPanel;
  Ref<Text> passPanelText;
  Ref<Object> passPanel2;
  Ref<Text> passPanel2Text;
  Ref<InputField> passInput;
  Ref<Object> errorPanel;
};

}  // namespace nocturo
