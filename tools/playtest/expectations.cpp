/*
 * Checks what the game shows, plays and stores against the words of a command, and throws
 * PlayFailure with what was seen instead. ReadCheck turns those words into a Check, a closure that
 * can be run again and again. Expect runs it once, while Wait hands it to the player, who steps
 * the game until it holds or patience runs out. An empty Mismatch means success. The outcomes
 * clear and gameover take their own path in Expect, and that path does wait. Some checks, such as
 * page and reachable, may step the game themselves, so asking can move time on.
 */
#include "playtest/expectations.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/failure.h"
#include "playtest/game_state.h"

namespace nocturo {

// What sets one ending apart from the other. For kClear and id 3 the picture is "clear_03" and the
// flag "SHOWED_CL_3": the number is padded to two digits in the picture but not in the flag.
struct Expectations::Outcome {
  const char* object;
  const char* picturePrefix;
  const char* flagPrefix;

  static const Outcome kClear;
  static const Outcome kGameOver;
};

const Expectations::Outcome Expectations::Outcome::kClear{"clearImage", "clear_", "SHOWED_CL_"};
const Expectations::Outcome Expectations::Outcome::kGameOver{"gameOverImage", "gameover_", "SHOWED_GO_"};

namespace {

// Three steps of slack, and a hundredth more so that rounding does not reject a difference of
// exactly three steps.
constexpr double kElapsedTolerance = 3.01 * kStepSeconds;
constexpr char kNone[] = "none";

template <class T>
std::optional<std::string> Differs(const T& seen, const T& wanted) {
  if (seen == wanted) return std::nullopt;
  return fmt::format("saw {}", seen);
}

std::optional<std::string> Unless(bool holds, std::string seen) {
  if (holds) return std::nullopt;
  return seen;
}

std::string Listed(std::span<const std::string> words) { return fmt::format("[{}]", fmt::join(words, " ")); }

// ITEM_NONE entries are dropped but the order stays, so `expect bar` compares the order of the
// items too.
std::vector<std::string> ItemsInBar() {
  std::vector<std::string> items = BarEntries();
  std::erase(items, "ITEM_NONE");
  return items;
}

// A null placement, an object without an Image and an Image without a picture all read as "none",
// which a command can therefore ask for.
std::string PictureOf(const Placement* placement) {
  const Image* image = placement ? placement->object->Get<Image>() : nullptr;
  return image && image->picture ? image->picture.Name() : kNone;
}

// A command writes a line break as a backslash and an n, so the text seen has to be spelt the same
// way. The loop ends because the replacement holds no newline.
std::string WithEscapedBreaks(std::string text) {
  for (std::size_t at; (at = text.find('\n')) != std::string::npos;) text.replace(at, 1, "\\n");
  return text;
}

// The command is taken by value: reading its words here uses up the copy, and ReadCheck can still
// read them from the caller's.
std::string Wording(const std::string& kind, Command command) {
  const std::string rest = command.IsAtEnd() ? "" : fmt::format(" {}", fmt::join(command.Words(), " "));
  return kind + rest;
}

}  // namespace

void Expectations::Expect(Command& command) {
  const std::string kind = command.Word();
  if (kind == "clear") return ExpectOutcome(Outcome::kClear, command.Integer());
  if (kind == "gameover") return ExpectOutcome(Outcome::kGameOver, command.Integer());
  const std::string wording = Wording(kind, command);
  if (const Mismatch seen = ReadCheck(kind, command)()) throw PlayFailure("expected {}, but {}", wording, *seen);
}

void Expectations::Wait(Command& command) {
  // The first word is read from a copy, so that a number is still there for player.Wait: `wait
  // 2.5` is a time, `wait shown door` a condition.
  const std::string kind = Command(command).Word();
  if (!std::isalpha(static_cast<unsigned char>(kind.front()))) return player.Wait(command.Number());
  command.Word();
  const std::string wording = Wording(kind, command);
  const Check check = ReadCheck(kind, command);
  if (!player.WaitUntil([&] { return !check(); })) {
    // The check runs once more for its message. It may hold by now, since the check for page steps
    // the game, hence the fallback.
    throw PlayFailure("expected {} within {} s, but {}", wording, Player::kPatienceSeconds, check().value_or(""));
  }
}

// The arguments are read here, in the order written, and captured by value, because the check runs
// later and perhaps many times. An unknown kind throws at once, before any waiting starts.
Expectations::Check Expectations::ReadCheck(const std::string& kind, Command& command) {
  if (kind == "free") return [] { return Unless(!IsMasked(), "the mask is up"); };
  if (kind == "masked") return [] { return Unless(IsMasked(), "the mask is down"); };
  if (kind == "fits") return [this] { return TextsFit(); };
  if (kind == "scene") return [name = command.Word()] { return Differs(ActiveSceneName(), name); };
  if (kind == "bar") return [items = Listed(command.Words())] { return Differs(Listed(ItemsInBar()), items); };
  if (kind == "sound") return [this, name = command.Word()] { return WasHeard(name); };
  if (kind == "elapsed") return [this, seconds = command.Number()] { return HasElapsed(seconds); };
  if (kind == "shown" || kind == "hidden") {
    return [this, name = command.Word(), wanted = kind == "shown"] { return IsShown(name, wanted); };
  }
  if (kind == "reachable" || kind == "unreachable") {
    return [this, name = command.Word(), wanted = kind == "reachable"] { return IsReachable(name, wanted); };
  }
  if (kind == "music") {
    return [this, name = command.Word()] { return Differs(speaker.Music().empty() ? kNone : speaker.Music(), name); };
  }
  if (kind == "page") {
    return [this, page = command.Integer()] {
      player.Settle();
      return Differs(player.Page(), page);
    };
  }
  if (kind == "pref") {
    const std::string key = command.Word();
    return [key, value = command.Integer()] { return Differs(Prefs().GetInt(key), value); };
  }
  if (kind == "picture") {
    const std::string name = command.Word();
    return [this, name, picture = command.Word()] { return ShowsPicture(name, picture); };
  }
  if (kind == "text") {
    const std::string name = command.Word();
    return [this, name, text = command.Remainder()] { return ShowsText(name, text); };
  }
  throw PlayFailure("unknown expectation \"{}\"", kind);
}

// Either outcome ends the first wait, so the wrong one fails at once instead of using up the
// patience. The flag gets a wait of its own, since it need not be stored in the frame that brings
// up the picture.
void Expectations::ExpectOutcome(const Outcome& outcome, int id) {
  const std::string picture = fmt::format("{}{:02}", outcome.picturePrefix, id);
  if (!player.WaitUntil([&] { return OutcomeShown() != kNone; })) {
    throw PlayFailure("expected {}, but saw no outcome in {} s (scene {})", picture, Player::kPatienceSeconds,
                      ActiveSceneName());
  }
  if (OutcomeShown() != picture) throw PlayFailure("expected {}, but saw {}", picture, OutcomeShown());
  const std::string flag = outcome.flagPrefix + std::to_string(id);
  if (!player.WaitUntil([&] { return Prefs().GetInt(flag) == 1; })) {
    throw PlayFailure("expected {} to be stored with {}, but it is not", flag, picture);
  }
}

// An outcome object with a picture that lacks the prefix does not count, so it still reads as
// "none" and ExpectOutcome keeps waiting.
std::string Expectations::OutcomeShown() {
  const Sight sight(engine);
  for (const Outcome& outcome : {Outcome::kClear, Outcome::kGameOver}) {
    const std::string picture = PictureOf(sight.Shown(outcome.object));
    if (picture.starts_with(outcome.picturePrefix)) return picture;
  }
  return kNone;
}

// A misspelt name must not pass as hidden.
Expectations::Mismatch Expectations::IsShown(const std::string& name, bool wanted) {
  if (!SceneHas(engine, name)) {
    return "there is no such object in scene " + ActiveSceneName();
  }
  const bool isShown = Sight(engine).Shown(name) != nullptr;
  return Unless(isShown == wanted, isShown ? "it is shown" : "it is hidden");
}

Expectations::Mismatch Expectations::IsReachable(const std::string& name, bool wanted) {
  // CanReach throws for a name that is not in sight, so that case goes to IsShown. There a hidden
  // object satisfies `unreachable`, while a name unknown to the scene fails either way.
  if (Sight(engine).Named(name).empty()) return IsShown(name, wanted);
  return Unless(player.CanReach(name) == wanted, wanted ? "no press reaches it" : "a press reaches it");
}

Expectations::Mismatch Expectations::ShowsPicture(const std::string& name, const std::string& picture) {
  if (Mismatch hidden = IsShown(name, true)) return hidden;
  return Differs(PictureOf(Sight(engine).Shown(name)), picture);
}

Expectations::Mismatch Expectations::ShowsText(const std::string& name, const std::string& text) {
  if (Mismatch hidden = IsShown(name, true)) return hidden;
  // IsShown has just found the object and no frame has passed since, so Shown is not null here.
  // The text may sit on a child, as on a labelled button.
  const Text* shown = Sight(engine).Shown(name)->object->GetInChildren<Text>();
  if (!shown) return "it has no text";
  return Differs(WithEscapedBreaks(shown->text), text);
}

Expectations::Mismatch Expectations::WasHeard(const std::string& sound) const {
  // With five effects recorded and three forgotten, this leaves the last two. soundsForgotten must
  // not exceed the number of effects, or subspan is undefined.
  const auto heard = std::span(speaker.effects).subspan(soundsForgotten);
  return Unless(sound == kNone ? heard.empty() : std::ranges::count(heard, sound) > 0, "heard " + Listed(heard));
}

Expectations::Mismatch Expectations::HasElapsed(double seconds) const {
  const double elapsed = player.SecondsSinceAction();
  return Unless(std::abs(elapsed - seconds) <= kElapsedTolerance, fmt::format("saw {:.2f}", elapsed));
}

// Stops at the first text that overflows. Disabled texts and those with no alpha are passed over,
// since nobody sees them.
Expectations::Mismatch Expectations::TextsFit() {
  const Sight sight(engine);
  for (const Placement& placement : sight.Placements()) {
    Text* text = placement.object->Get<Text>();
    if (text && text->IsEnabled() && placement.alpha > 0 && !text->FitsRect()) {
      return fmt::format("\"{}\" overflows {}", WithEscapedBreaks(text->text), PathOf(*placement.object));
    }
  }
  return std::nullopt;
}

}  // namespace nocturo
