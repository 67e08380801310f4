#pragma once

#include <random>

#include "playtest/player.h"

namespace nocturo {

// Plays at random, with no patience and with several fingers. It throws PlayFailure if the screen stays blocked.
class Monkey {
 public:
  Monkey(Engine& engine, Player& player) : engine(engine), player(player), random(engine.random()) {}

  // Whenever it has strayed from the present scene for a while, it is put back there.
  void Play(int events);

 private:
  void Act();
  void TapSomething();
  void DragAnItem();
  void MoveAnotherFinger();
  void CheckForAWayOn();

  int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
  Vec2 Somewhere(Vec2 size);

  Engine& engine;
  Player& player;
  std::mt19937 random;
  double lastWayOn = 0;
};

}  // namespace nocturo
