#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "kit/store/x_player_prefs_save_model.h"

namespace nocturo {

// The kit's own key-value store. It loads itself on first use; setters write nothing until Save.
class XPlayerPrefs {
 public:
  using Key = std::optional<std::string>;

  static constexpr const char* SaveFileName = "xplayerprefs.sav";

  static void Init() { Model(); }

  // Without a key, these log an error and answer false.
  static bool TrySetInt(const Key& key, int value);
  static bool TrySetFloat(const Key& key, float value);
  static bool TrySetBool(const Key& key, bool value);
  static bool TrySetString(const Key& key, const std::string& value);
  static bool TrySetVector2(const Key& key, Vec2 value);
  static bool TrySetVector3(const Key& key, Vec3 value);

  static void SetInt(const Key& key, int value) { TrySetInt(key, value); }
  static void SetFloat(const Key& key, float value) { TrySetFloat(key, value); }
  static void SetBool(const Key& key, bool value) { TrySetBool(key, value); }
  static void SetString(const Key& key, const std::string& value) { TrySetString(key, value); }
  static void SetVector2(const Key& key, Vec2 value) { TrySetVector2(key, value); }
  static void SetVector3(const Key& key, Vec3 value) { TrySetVector3(key, value); }

  static int GetInt(const std::string& key, int defaultValue = 0) { return Model().GetInt(key, defaultValue); }
  static float GetFloat(const std::string& key, float defaultValue = 0) { return Model().GetFloat(key, defaultValue); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Model().GetString(key, defaultValue);
  }
  static Vec2 GetVector2(const std::string& key, Vec2 defaultValue = {}) {
    return Model().GetVector2(key, defaultValue);
  }
  static Vec3 GetVector3(const std::string& key, Vec3 defaultValue = {}) {
    return Model().GetVector3(key, defaultValue);
  }

  static bool HasKey(const std::string& key) { return Model().HasKey(key); }
  static void DeleteKey(const std::string& key) { Model().RemoveKey(key); }
  // Saves at once.
  static void DeleteAll();
  static void Save();

  // On an Android device this asks the activity, and throws BridgeError if that fails.
  static std::filesystem::path GetSaveDirectory();
  static std::filesystem::path GetSavePath() { return GetSaveDirectory() / SaveFileName; }

 private:
  static XPlayerPrefsSaveModel& Model();
};

// Saves the kit's store when the application leaves or quits, and after a failed save.
class XPlayerPrefsAppListener : public SingletonMono<XPlayerPrefsAppListener> {
 public:
  void Init() { XPlayerPrefs::Init(); }
  void NormalSave() { XPlayerPrefs::Save(); }
  void HookListener() {}

  void OnStart() override;
  // A save that failed is tried again now and then, so that the file is whole once the disk takes it.
  void OnFrame() override;
  void OnApplicationQuit() override { NormalSave(); }
  void OnApplicationPause(bool paused) override { isPause = paused; }
  void OnApplicationFocus(bool focused) override;

 private:
  friend class XPlayerPrefs;

  // Empty until it is loaded. It is kept here so that it ends with the game that loaded it.
  std::optional<XPlayerPrefsSaveModel> saveModel;
  bool isPause = false;
  bool isFocus = false;
};

}  // namespace nocturo
