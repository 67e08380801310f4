#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace nocturo {

// A developer's buttons for rewriting progress.
class DebugTest : public Component {
 public:
  static void Describe(Schema<DebugTest>& is);

  void ClearPrefs();
  // Clears every stage before the 30th and earns every clear picture.
  void DummyClear();
  // Earns every game-over picture.
  void DummeGO();
  // Locks the hints of the first five stages again.
  void hintClear();
};

// An on-screen message log behind a button.
class GuiDebug : public Component {
 public:
  static void Describe(Schema<GuiDebug>& is);

  void Log(const std::string& msg) { msgList.push_back(msg + "\n"); }
  // Toggles the panel. Each opening appends all messages to what it shows already.
  void onPushDebug();

 private:
  Ref<Object> debugPanel;
  std::vector<std::string> msgList;
  Ref<Text> debugText;
};

// Lets a tap or an animation event hide an object.
class ScreenObjectManager : public Component {
 public:
  static void Describe(Schema<ScreenObjectManager>& is) {
    is.Handler("deleteObject", &ScreenObjectManager::deleteObject);
  }

  void deleteObject() { Owner().Hide(); }
};

}  // namespace nocturo
