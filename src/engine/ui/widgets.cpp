/*
 * Runs input controls, a text typewriter and a masked screen fade. Controls ask the canvas groups
 * above them whether they may act. The typewriter and the input field both work by setting how
 * many characters their Text shows. The fade steers an Image on its own object: a tween moves one
 * range value, and each step repaints just the rows of the curtain that it alters.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"

namespace nocturo {
namespace {

constexpr double kCaretPeriod = 1;

// The fade is worked out on a coarse grid; its edge is this share of the mask's range wide.
constexpr int kFadeColumns = 160;
constexpr int kFadeRows = 284;
constexpr float kFadeSoftness = 0.12f;

}  // namespace

// Climbs to the root, and one group switched off anywhere on the way is enough for a no. Nothing
// is cached, so a switch counts from the next call.
bool GroupsAllowInteraction(const Object& object) {
  const CanvasGroup* group = object.Get<CanvasGroup>();
  return (!group || group->interactable) && (!object.Parent() || GroupsAllowInteraction(*object.Parent()));
}

void CanvasGroup::Describe(Schema<CanvasGroup>& is) {
  is.Field("alpha", &CanvasGroup::alpha);
  is.Field("interactable", &CanvasGroup::interactable);
  is.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void Selectable::Describe(Schema<Selectable>& is) { is.Field("interactable", &Selectable::interactable); }

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(Owner()); }

// Counts presses, so that with two fingers down, lifting one leaves the button pressed. Disabling
// resets the count, and a release that comes after that must not take it below 0.
void Button::OnPressChanged(bool pressed) { presses = std::max(0, presses + (pressed ? 1 : -1)); }

void Button::OnTapped() { onClick(); }

void InputField::Describe(Schema<InputField>& is) {
  is.Base<Selectable>();
  is.Field("text", &InputField::text);
  is.Field("textView", &InputField::textView);
  is.Field("placeholder", &InputField::placeholder, Lookup::Optional);
  is.Field("characterLimit", &InputField::characterLimit);
  is.Field("onSubmit", &InputField::onSubmit);
}

void InputField::Type(std::string_view typed) {
  for (const char32_t code : DecodeUtf8(typed)) {
    // Checked for each character, because a submit handler may disable the field; the rest of the
    // input is then dropped.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    std::u32string codes = DecodeUtf8(text);
    // Works on code points, so a rub out removes a whole character and not one byte of it.
    if (code == U'\b' && !codes.empty()) codes.pop_back();
    // Keeps control characters out of the text, among them the two that have a meaning here. Past
    // the limit, characters are ignored.
    if (code >= U' ' && std::ssize(codes) < characterLimit) codes.push_back(code);
    text = EncodeUtf8(codes);
    if (code == U'\n') onSubmit();
  }
}

void InputField::OnEnable() { Engine::Current().host.GetDevice().SetTextInput(true); }
void InputField::OnDisable() { Engine::Current().host.GetDevice().SetTextInput(false); }

void InputField::OnFrame() {
  const bool isCaretLit = std::fmod(Time().RealNow(), kCaretPeriod) < kCaretPeriod / 2;
  // The caret is always laid out and only its drawing blinks, so aligned words do not shift. For
  // "abc" the count shown goes between 4 and 3.
  textView->text = text + "|";
  textView->shownCharacters = static_cast<int>(DecodeUtf8(text).size()) + (isCaretLit ? 1 : 0);
  if (placeholder) placeholder->SetShown(text.empty());
}

void Typewriter::Describe(Schema<Typewriter>& is) {
  is.Field("printDelay", &Typewriter::printDelay);
  is.Field("onCharacter", &Typewriter::onCharacter);
  is.Field("onComplete", &Typewriter::onComplete);
}

void Typewriter::TypeText(std::string line) {
  const int length = static_cast<int>(DecodeUtf8(line).size());
  Owner().Require<Text>().text = std::move(line);
  // A line cut off here does not run onComplete, which only Finish does.
  typing.Stop();
  typing = Start(Print(length));
}

void Typewriter::Skip() {
  if (IsSkippable()) Finish();
}

Routine Typewriter::Print(int length) {
  // Waits after the last character too: five characters at 0.05 seconds complete after about 0.25.
  // An empty line goes straight to Finish.
  for (int shown = 1; shown <= length; ++shown) {
    Owner().Require<Text>().shownCharacters = shown;
    onCharacter();
    co_await Seconds(printDelay);
  }
  Finish();
}

void Typewriter::Finish() {
  typing.Stop();
  // Must come before onComplete, whose handler may start the next line and set a count of its own.
  Owner().Require<Text>().shownCharacters.reset();
  onComplete();
}

void ScreenFade::Describe(Schema<ScreenFade>& is) {
  is.Field("mask", &ScreenFade::mask);
  is.Field("color", &ScreenFade::color);
  is.Field("range", &ScreenFade::range);
}

void ScreenFade::Validate() const {
  if (!mask) throw ContentError("a ScreenFade needs a mask picture");
}

void ScreenFade::OnCreate() {
  Image& curtain = Owner().GetOrAdd<Image>();
  curtain.stretch = true;
  curtain.color = color;
  SetRange(range);
}

void ScreenFade::Cover(float seconds, Action done) { Fade(0, 1, seconds, std::move(done)); }
void ScreenFade::Uncover(float seconds, Action done) { Fade(1, 0, seconds, std::move(done)); }

void ScreenFade::Fade(float from, float to, float seconds, Action done) {
  SetRange(from);
  // Must follow SetRange, which clears the hit flag at 0, where a Cover starts.
  Owner().Require<Image>().hit = true;
  fading.Cancel();
  fading = TweenValue(Owner(), from, to, seconds, [this](float value) { SetRange(value); });
  if (done) fading.OnComplete(std::move(done));
}

// At either end no picture is needed: the curtain is empty and lets presses through, or is a solid
// fill. In between it is a painted picture.
void ScreenFade::SetRange(float value) {
  range = value;
  Image& curtain = Owner().Require<Image>();
  curtain.hit = range > 0;
  curtain.solid = range >= 1;
  if (range <= 0 || range >= 1) {
    curtain.picture = Picture();
  } else if (curtain.picture) {
    // Painted over where it changed, so that only the part of the screen where it changes is drawn again.
    const Rows rows = PaintCurtain();
    if (rows.count == 0) return;
    // Four bytes a pixel: row 10 of a curtain 160 wide starts at byte 6400.
    const auto from = painted.pixels.begin() + std::ptrdiff_t{4} * rows.first * painted.width;
    curtain.picture.Repaint({painted.width, rows.count, {from, from + std::ptrdiff_t{4} * rows.count * painted.width}},
                            rows.first);
  } else {
    // Coming from either end there is no picture to repaint, so the whole bitmap is used whichever
    // rows changed.
    PaintCurtain();
    curtain.picture = Picture(painted);
  }
}

ScreenFade::Rows ScreenFade::PaintCurtain() {
  // The mask is read once, one pixel for each cell, and its first channel becomes the threshold.
  if (thresholds.empty()) {
    const Bitmap source = mask.ReadPixels();
    rowThresholds.assign(kFadeRows, {});
    for (int cell = 0; cell < kFadeColumns * kFadeRows; ++cell) {
      const std::size_t x = cell % kFadeColumns * source.width / kFadeColumns;
      const std::size_t y = cell / kFadeColumns * source.height / kFadeRows;
      thresholds.push_back(source.pixels[4 * (y * source.width + x)]);
      rowThresholds[cell / kFadeColumns].set(thresholds.back());
    }
    // The bitmap starts opaque white, for the curtain's colour to tint. The covers must start at
    // the same 255, or the first comparison would miss cells.
    painted = {kFadeColumns, kFadeRows, std::vector<std::uint8_t>(4 * thresholds.size(), 255)};
    paintedCovers.fill(255);
  }
  // A cell's cover follows from its threshold alone, of which there are few, so it changes only in the rows that hold
  // a threshold whose cover changed.
  std::array<std::uint8_t, 256> covers{};
  std::bitset<256> changed;
  for (std::size_t threshold = 0; threshold < covers.size(); ++threshold) {
    // At range 0.5, threshold 128 gives (0.56 - 0.502) / 0.12, about 0.48, so an alpha of 123. The
    // added softness lets threshold 255 reach full cover just at range 1.
    const float cover = (range * (1 + kFadeSoftness) - static_cast<float>(threshold) / 255) / kFadeSoftness;
    covers[threshold] = static_cast<std::uint8_t>(255 * std::clamp(cover, 0.0f, 1.0f));
    changed[threshold] = covers[threshold] != paintedCovers[threshold];
  }
  paintedCovers = covers;
  int first = kFadeRows;
  int end = 0;
  for (int row = 0; row < kFadeRows; ++row) {
    if ((rowThresholds[row] & changed).none()) continue;
    for (int cell = row * kFadeColumns; cell < (row + 1) * kFadeColumns; ++cell) {
      painted.pixels[4 * cell + 3] = covers[thresholds[cell]];
    }
    first = std::min(first, row);
    end = row + 1;
  }
  // If no row changed, first is still 284 and end 0, and the count becomes 0.
  return {first, std::max(end - first, 0)};
}

}  // namespace nocturo
