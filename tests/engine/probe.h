/*
 * Provides a component that writes each engine callback into a diary shared by all its instances,
 * and a fixture that runs a game with it. Tests open a scene, act on it, then compare the diary
 * with the expected order.
 */
#pragma once

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace nocturo {

// Writes what the engine does to it into a shared diary: "door.enable".
class Probe : public Component {
 public:
  static void Describe(Schema<Probe>& is) {
    is.Field("partner", &Probe::partner, Lookup::Optional);
    is.Field("drags", &Probe::drags);
    is.Field("hideOn", &Probe::hideOn);
    is.Handler("Note", &Probe::Note);
  }

  // Empties the diary as it returns it, so each call gives only what was written since the last.
  static std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }
  void Note(const std::string& what) { diary.push_back(Owner().name + "." + what); }

  void OnCreate() override { Note(partner ? "create with " + partner->name : "create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  bool TakesDrags() const override { return drags; }
  void OnDrag(const Pointer& pointer) override { Owner().position += pointer.delta; }
  void OnDragEnd(const Pointer&) override { Note("drag end"); }
  void OnContact(Object& other) override {
    Note("touch " + other.name);
    // Hiding from inside a contact lets tests see whether a drag stops touching things at once.
    if (other.name == hideOn) Owner().Hide();
  }

 private:
  static inline std::vector<std::string> diary;
  Ref<Object> partner;
  bool drags = false;
  std::string hideOn;
};

class EngineTest : public testing::Test {
 protected:
  // The diary is static and outlives a test, so leftovers are dropped first.
  void SetUp() override { Probe::TakeDiary(); }

  // Opens the scene and forgets what its loading wrote into the diary.
  void Open(const std::string& objects) {
    game.OpenXml("<scene>" + objects + "</scene>");
    Probe::TakeDiary();
  }

  TestGame game{ComponentsWith<Probe>()};
};

}  // namespace nocturo
