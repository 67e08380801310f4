/*
 * Declares the component that plays the ending whenever it is enabled and then handles the taps on
 * the review pages. The coroutines drive the first part and the tap methods the second, both
 * working on the same scene objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"

namespace nocturo {

// Plays the ending, and then the boss's three pages of thanks, which lead back to the title.
class EndingManager : public Component {
 public:
  static void Describe(Schema<EndingManager>& is);

  void Validate() const override;
  // Every enabling starts the whole sequence from its beginning.
  void OnEnable() override { Start(Play()); }

 private:
  Routine Play();
  Routine Open();
  Routine WalkOut();
  Routine ShowSlides();
  Routine Close();

  void OnTapNext();
  void OnTapReviewNext1();
  void OnTapReviewNext2();
  void onTapReviewOK();
  void onTapReviewNG();
  void OnTapIcon1();
  void OnTapIcon2();
  void onTapTwitterAcc();
  void openReview();
  void GoToTitle();

  Ref<ScreenFade> fade;
  Ref<Image> obj_bg;
  Ref<Object> obj_screen;
  Ref<Object> txt_fin;
  Ref<Object> obj_next;
  // Background of the walk, and again of the review pages.
  Picture bg1;
  std::vector<Picture> endImages;
  std::vector<Ref<Object>> endCaptions;  // one for each slide
  Ref<Object> obj_hukidasi;
  Ref<Object> obj_serihu1;
  Ref<Object> obj_serihu2;
  Ref<Object> obj_player;
  Ref<Object> obj_player2;
  Ref<Object> obj_player3;
  // Stops of the walk, visited in list order.
  std::vector<Ref<Object>> target_player;
  Ref<Object> obj_review;
  Ref<Object> obj_review_boss1;
  Ref<Object> obj_review_boss2;
  Ref<Object> review_links;
  Ref<Text> review_text;
  Ref<Object> review_next1;
  Ref<Object> review_next2;
  Ref<Object> review_btn_yes;
  Ref<Object> review_btn_no;
  // Set once an answer was tapped and not cleared again in this class, so later answers are
  // ignored.
  bool isLeaving = false;
};

}  // namespace nocturo
