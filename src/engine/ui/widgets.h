#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nocturo {

// Fades its object and all below it, and can shut them off from input. What has faded out entirely takes no presses.
class CanvasGroup : public Component {
 public:
  static void Describe(Schema<CanvasGroup>& is);

  float alpha = 1;
  bool interactable = true;    // when false, presses still land here but do nothing
  bool blocksRaycasts = true;  // when false, presses pass through
};

// The base of a control that can be switched off.
class Selectable : public Component {
 public:
  static void Describe(Schema<Selectable>& is);

  bool interactable = true;

  // Its own switch, and those of the canvas groups above it.
  bool IsInteractable() const;
};

// Gives way under the finger. A click runs the handlers that the scene binds to the object's tap, then onClick.
class Button : public Selectable {
 public:
  static void Describe(Schema<Button>& is) { is.Base<Selectable>(); }

  Chain<> onClick;

  bool IsPressed() const { return presses > 0; }

  bool TakesTaps() const override { return true; }
  void OnPressChanged(bool pressed) override;
  void OnTapped() override;
  void OnDisable() override { presses = 0; }

 private:
  int presses = 0;
};

// One line of text that the player types. It has the keyboard from when it is enabled.
class InputField : public Selectable {
 public:
  static void Describe(Schema<InputField>& is);

  std::string text;
  Event onSubmit;

  // '\b' rubs out a character and '\n' submits.
  void Type(std::string_view typed);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  bool TakesTaps() const override { return true; }
  void OnTapped() override { OnEnable(); }

 private:
  Ref<Text> textView;
  Ref<Object> placeholder;  // shown while there is no text
  int characterLimit = 16;
};

// Shows a line in the Text beside it, one character after another.
class Typewriter : public Component {
 public:
  static void Describe(Schema<Typewriter>& is);

  float printDelay = 0.05f;  // seconds a character
  Event onCharacter;
  Event onComplete;

  void TypeText(std::string line);
  bool IsSkippable() const { return typing.IsRunning(); }
  // Completes the line at once.
  void Skip();

 private:
  Routine Print(int length);
  void Finish();

  RoutineHandle typing;
};

// Covers the screen with a colour in the order of a mask picture: its darkest parts first.
class ScreenFade : public Component {
 public:
  static void Describe(Schema<ScreenFade>& is);

  // It takes every tap from the start of Cover to the end of Uncover.
  void Cover(float seconds, Action done = {});
  void Uncover(float seconds, Action done = {});

  void Validate() const override;
  void OnCreate() override;

 private:
  void Fade(float from, float to, float seconds, Action done);
  void SetRange(float value);
  // The rows of the curtain from `first` on.
  struct Rows {
    int first = 0;
    int count = 0;
  };
  // Paints the cells whose cover changed, and answers the rows that hold them.
  Rows PaintCurtain();

  Picture mask;
  Color color = kBlack;
  float range = 0;                                // 0 clear, 1 covered
  std::vector<std::uint8_t> thresholds;           // of each cell of the curtain, from the mask
  std::vector<std::bitset<256>> rowThresholds;    // those that the cells of each row have
  Bitmap painted;                                 // the curtain, as it was last painted
  std::array<std::uint8_t, 256> paintedCovers{};  // of each threshold, in it
  Tween fading;
};

// Whether no canvas group at or above the object has switched interaction off.
bool GroupsAllowInteraction(const Object& object);

}  // namespace nocturo
