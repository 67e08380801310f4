/*
 * Reveals text by altering its mesh rather than the string. On each frame TextFader finds the
 * current letter, tells CharLimiter to cut the mesh after it and tells CharFader how opaque to
 * make it. When the letter is done the index moves on, and after the last one the fader disables
 * itself, which switches both effects off and leaves the full text.
 */
#include "core/effects/text_fader.h"

#include "engine/time/clock.h"

namespace nocturo {

namespace {

constexpr int kVerticesPerLetter = 4;
constexpr std::uint8_t kOpaque = 255;

}  // namespace

void CharLimiter::ModifyMesh(TextMesh& mesh) {
  const int limit = NumberOfLetters * kVerticesPerLetter;
  // Three letters keep 12 vertices. kNoLimit gives -4, which leaves the mesh whole.
  if (limit >= 0 && limit < std::ssize(mesh)) mesh.resize(limit);
}

void CharFader::ModifyMesh(TextMesh& mesh) {
  const int first = charIndex * kVerticesPerLetter;
  // Skips the initial index of -1, and a letter whose four vertices are not all in the mesh.
  if (first < 0 || first + kVerticesPerLetter > std::ssize(mesh)) return;
  const float opacity = static_cast<float>(alpha) / kOpaque;
  for (int corner = 0; corner < kVerticesPerLetter; ++corner) mesh[first + corner].color.a = opacity;
}

void TextFader::Describe(Schema<TextFader>& is) {
  is.Field("IgnoreWhiteSpaces", &TextFader::IgnoreWhiteSpaces);
  is.Field("StartOnEnable", &TextFader::StartOnEnable);
  is.Field("CharFadeDuration", &TextFader::CharFadeDuration);
  is.Handler("PerformAnimation", &TextFader::PerformAnimation);
}

void TextFader::PerformAnimation() {
  currentLetterIndex = 0;
  currentCharFadeTime = 0;
}

void TextFader::OnEnable() {
  charLimiter = Owner().GetOrAdd<CharLimiter>();
  charFader = Owner().GetOrAdd<CharFader>();
  SetEffectsEnabled(true);
  text = Owner().Require<Text>();
  if (StartOnEnable) PerformAnimation();
  // Otherwise the whole text would flash up if it were drawn before the first step.
  charLimiter->NumberOfLetters = currentLetterIndex;
}

void TextFader::OnFrame() {
  // Decoded so that the index counts characters, not UTF-8 bytes.
  const std::u32string letters = DecodeUtf8(text->text);
  if (IgnoreWhiteSpaces) {
    // In "A B" the index jumps from 1 to 2, so B starts right after A; the limiter still counts
    // the space.
    const std::size_t next = letters.find_first_not_of(U' ', currentLetterIndex);
    if (next == letters.npos) return;
    currentLetterIndex = static_cast<int>(next);
  }

  charLimiter->NumberOfLetters = currentLetterIndex + 1;
  currentCharFadeTime += Time().Delta();
  if (!HasReached(currentCharFadeTime, CharFadeDuration)) {
    const float progress = currentCharFadeTime / CharFadeDuration;
    return charFader->SetCharAlpha(currentLetterIndex, static_cast<std::uint8_t>(progress * kOpaque));
  }
  charFader->SetCharAlpha(currentLetterIndex, kOpaque);
  currentCharFadeTime = 0;
  if (++currentLetterIndex >= std::ssize(letters)) SetEnabled(false);
}

void TextFader::SetEffectsEnabled(bool value) {
  if (charLimiter) charLimiter->SetEnabled(value);
  if (charFader) charFader->SetEnabled(value);
}

}  // namespace nocturo
