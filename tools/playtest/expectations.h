#pragma once

#include "host/audio/recording_speaker.h"
#include "playtest/command.h"
#include "playtest/player.h"

namespace nocturo {

// The commands `expect` and `wait`. One that does not hold throws PlayFailure with what was seen instead.
class Expectations {
 public:
  Expectations(Engine& engine, const RecordingSpeaker& speaker, Player& player)
      : engine(engine), speaker(speaker), player(player) {}

  void Expect(Command& command);
  void Wait(Command& command);
  // From now on, `expect sound` hears only newer effects.
  void ForgetSounds() { soundsForgotten = speaker.effects.size(); }

 private:
  // What was seen instead, or nothing if the expectation holds.
  using Mismatch = std::optional<std::string>;
  using Check = std::function<Mismatch()>;

  struct Outcome;

  Check ReadCheck(const std::string& kind, Command& command);
  void ExpectOutcome(const Outcome& outcome, int id);
  std::string OutcomeShown();

  Mismatch IsShown(const std::string& name, bool wanted);
  Mismatch IsReachable(const std::string& name, bool wanted);
  Mismatch ShowsPicture(const std::string& name, const std::string& picture);
  Mismatch ShowsText(const std::string& name, const std::string& text);
  Mismatch WasHeard(const std::string& sound) const;
  Mismatch HasElapsed(double seconds) const;
  Mismatch TextsFit();

  Engine& engine;
  const RecordingSpeaker& speaker;
  Player& player;
  std::size_t soundsForgotten = 0;
};

}  // namespace nocturo
