#pragma once

#include <cstdint>

#include "engine/ui/text.h"

namespace nocturo {

// Shows only the first letters of the text beside it.
class CharLimiter : public MeshEffect {
 public:
  static constexpr int kNoLimit = -1;

  static void Describe(Schema<CharLimiter>& is) { is.Field("NumberOfLetters", &CharLimiter::NumberOfLetters); }

  int NumberOfLetters = kNoLimit;

  void ModifyMesh(TextMesh& mesh) override;
};

// Sets the opacity of one letter of the text beside it.
class CharFader : public MeshEffect {
 public:
  void SetCharAlpha(int index, std::uint8_t opacity) {
    charIndex = index;
    alpha = opacity;
  }

  void ModifyMesh(TextMesh& mesh) override;

 private:
  int charIndex = -1;
  std::uint8_t alpha = 0;
};

// Reveals the text beside it letter by letter, and switches itself off after the last.
class TextFader : public Component {
 public:
  static void Describe(Schema<TextFader>& is);

  bool IgnoreWhiteSpaces = true;
  bool StartOnEnable = true;
  float CharFadeDuration = 0.1f;

  // Goes back to the first letter.
  void PerformAnimation();

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { SetEffectsEnabled(false); }

 private:
  void SetEffectsEnabled(bool value);

  Ref<CharLimiter> charLimiter;
  Ref<CharFader> charFader;
  Ref<Text> text;
  int currentLetterIndex = 0;
  float currentCharFadeTime = 0;
};

}  // namespace nocturo
