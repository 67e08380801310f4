/*
 * Turns lines of text into play: the first word of a line picks a handler, which reads its own
 * arguments and acts on the player, the engine, the photographer or the expectations. The
 * constructor fills one table of handlers in three groups, and Run looks words up in it, opening
 * the first scene on demand. Handlers return nothing: what a command reports goes into the shared
 * `answer`. Unknown words, bad directions and negative counts throw PlayFailure.
 */
#include "playtest/session.h"

#include <span>
#include <sstream>

#include "app/components.h"
#include "host/app_lifecycle.h"
#include "playtest/failure.h"
#include "playtest/game_state.h"
#include "playtest/monkey.h"
#include "playtest/tap_areas.h"

namespace nocturo {
namespace {

// Y grows downwards, so "up" is negative.
Vec2 ParseDirection(const std::string& word) {
  if (word == "left") return {-1, 0};
  if (word == "right") return {1, 0};
  if (word == "up") return {0, -1};
  if (word == "down") return {0, 1};
  throw PlayFailure("expected left, right, up or down, but saw \"{}\"", word);
}

// The pictures of clues, as the baker lists them.
std::set<std::string> ReadClues(const Storage& storage) {
  // A missing list reads as empty text, which has no lines, so the set stays empty and no picture
  // counts as a clue.
  std::set<std::string> clues;
  std::istringstream lines(storage.ReadContent("clues.txt").value_or(""));
  for (std::string line; std::getline(lines, line);) clues.insert(line);
  return clues;
}

// Lets 0 through; only negative numbers throw.
int Count(int number) {
  if (number < 0) throw PlayFailure("expected a count, but saw {}", number);
  return number;
}

}  // namespace

Session::Session(const Options& options)
    : host(options.contentFolder, options.saveFolder),
      seeThrough(options.seeThrough),
      engine(host, GameComponents(), options.seed),
      firstScene(options.scene) {
  engine.Resize(options.size);
  if (options.checkTapAreas) player.beforeAction = player.whileWaiting = [this] { CheckTapAreas(); };
  AddBasicCommands();
  AddActions();
  AddScriptWords();
}

Json Session::Run(const std::string& line) {
  // Cleared first, so that a blank line or a command with nothing to report answers {} and not the
  // members of the command before.
  answer = Json::object();
  Command command(line);
  if (command.IsAtEnd()) return answer;
  const std::string word = command.Word();
  const auto handler = handlers.find(word);
  // Thrown before Boot, so a misspelt first command leaves the first scene unopened, and `pref`
  // can still come ahead of it.
  if (handler == handlers.end()) throw PlayFailure("unknown command \"{}\"", word);
  if (word != "pref" && word != "open") Boot();
  handler->second(command);
  // Surplus words are found only after the handler has acted: `press door now` presses the door
  // and then throws.
  command.RequireEnd();
  return answer;
}

// Does not boot, so a flag stored before the first scene opens is already there when it does.
void Session::StoreFlag(const std::string& key, int value) {
  engine.preferences.SetInt(key, value);
  engine.preferences.Save();
}

// Boots first, so that even a run without commands opens its scene before it quits.
void Session::Quit() {
  Boot();
  engine.Quit();
}

void Session::Boot() {
  if (!isBooted) Open(firstScene);
}

void Session::Open(const std::string& scene) {
  // Set before the scene opens, so that Boot leaves firstScene alone afterwards, even if this
  // opening throws.
  isBooted = true;
  PrepareForScene(scene);
  engine.Open(scene);
}

void Session::CheckTapAreas() {
  if (!clues) clues = ReadClues(host.GetStorage());
  const TapAreaCheck check(engine, host.renderer, seeThrough, *clues);
  const Object* mask = BlockingMask();
  const std::vector<std::string> faults = mask ? check.CoveredClues(*mask) : check.Faults();
  if (!faults.empty()) {
    throw PlayFailure("expected the tap areas in scene {} to cover what is drawn, but {}", ActiveSceneName(),
                      fmt::join(faults, "; "));
  }
}

// Words put straight into `handlers` skip this wrapper and forget nothing: after `press bell` and
// `step 10`, `expect sound` can still hear the bell.
void Session::AddAction(const std::string& word, Handler handler) {
  handlers[word] = [this, handler = std::move(handler)](Command& command) {
    expectations.ForgetSounds();
    handler(command);
  };
}

void Session::AddPointerEvent(const std::string& word, void (Engine::*event)(Vec2, int)) {
  handlers[word] = [this, event](Command& command) {
    const Vec2 pixel = command.Point();
    const int finger = command.IntegerOr(0);
    // Checked here as well as in Run, so that surplus words throw before the event is sent.
    command.RequireEnd();
    (engine.*event)(pixel, finger);
    // One frame passes after each event, so `down` followed at once by `up` holds the press for
    // one frame.
    player.Step();
  };
}

void Session::AddBasicCommands() {
  AddPointerEvent("down", &Engine::PointerDown);
  AddPointerEvent("move", &Engine::PointerMove);
  AddPointerEvent("up", &Engine::PointerUp);
  handlers["step"] = [this](Command& command) { player.Step(Count(command.Integer())); };
  handlers["shot"] = [this](Command& command) {
    if (command.IsAtEnd()) throw PlayFailure("the command lacks a file");
    photographer.Shot(fmt::format("{}", fmt::join(command.Words(), " ")));
  };
  handlers["type"] = [this](Command& command) {
    engine.TypeText(command.Remainder());
    player.Step();
  };
  handlers["state"] = [this](Command&) {
    const std::vector<std::string>& effects = host.speaker.effects;
    // With 5 effects played and 3 reported, this is the last 2. The count is an index into the
    // speaker's list, so that list must only grow.
    const auto unreported = std::span(effects).subspan(soundsReported);
    answer = ReportState(engine, host.speaker.Music(), {unreported.begin(), unreported.end()});
    soundsReported = effects.size();
  };
}

void Session::AddActions() {
  AddAction("press", [this](Command& command) { player.Press(command.Word()); });
  AddAction("take", [this](Command& command) {
    const std::string name = command.Word();
    player.Take(name, Count(command.IntegerOr(1)));
  });
  AddAction("page", [this](Command& command) { player.GoToPage(command.Integer()); });
  AddAction("swipe", [this](Command& command) { player.Swipe(ParseDirection(command.Word())); });
  AddAction("retry", [this](Command&) { player.Retry(); });
  AddAction("monkey", [this](Command& command) { Monkey(engine, player).Play(command.Integer()); });
  AddAction("tap", [this](Command& command) {
    const std::string name = command.Word();
    // `tap door 3 4` taps three times at 4 frames each.
    const int times = Count(command.IntegerOr(1));
    player.Tap(name, times, Count(command.IntegerOr(Player::kFramesPerTap)));
  });
  AddAction("use", [this](Command& command) {
    // Read in its own statement, because C++ leaves open the order in which arguments are
    // evaluated: two Word() calls in one list could swap the item and its target.
    const std::string item = command.Word();
    player.Use(item, command.Word());
  });
}

void Session::AddScriptWords() {
  handlers["expect"] = [this](Command& command) { expectations.Expect(command); };
  handlers["wait"] = [this](Command& command) { expectations.Wait(command); };
  // Only raises a flag; the caller has to ask WantsRestart after the command.
  handlers["restart"] = [this](Command&) { wantsRestart = true; };
  handlers["pause"] = [this](Command&) { LeaveApp(engine); };
  handlers["resume"] = [this](Command&) { ReturnToApp(engine); };
  handlers["pages"] = [this](Command& command) { photographer.Pages(command.Word()); };
  handlers["open"] = [this](Command& command) {
    Open(command.Word());
    player.Step();
  };
  handlers["resize"] = [this](Command& command) {
    engine.Resize(ParseSize(command.Word()));
    player.Step();
  };
  handlers["pref"] = [this](Command& command) {
    const std::string key = command.Word();
    StoreFlag(key, command.Integer());
  };
  handlers["film"] = [this](Command& command) {
    const std::string file = command.Word();
    const int count = command.Integer();
    photographer.Film(file, count, command.Number());
  };
}

}  // namespace nocturo
