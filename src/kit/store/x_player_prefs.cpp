/*
 * Gives static access to one XPlayerPrefsSaveModel, which lives in the app listener. Getters and
 * setters reach it through Model(), and changes stay in memory until Save. The listener calls Save
 * on quitting, on losing focus while paused, and when a failed save is due for another try.
 */
#include "kit/store/x_player_prefs.h"

#include "engine/bridge.h"
#include "engine/engine.h"
#include "kit/errors.h"

namespace nocturo {
namespace {

// Callers pass Model() as an argument, so the store is loaded even if the key turns out to be
// missing. The error is built for its text and not thrown.
bool TrySet(XPlayerPrefsSaveModel& model, auto setter, const XPlayerPrefs::Key& key, const auto& value) {
  if (!key) {
    LogError(ArgumentNullError("key").what());
    return false;
  }
  (model.*setter)(*key, value);
  return true;
}

}  // namespace

bool XPlayerPrefs::TrySetInt(const Key& key, int value) {
  return TrySet(Model(), &XPlayerPrefsSaveModel::SetInt, key, value);
}

bool XPlayerPrefs::TrySetFloat(const Key& key, float value) {
  return TrySet(Model(), &XPlayerPrefsSaveModel::SetFloat, key, value);
}

bool XPlayerPrefs::TrySetBool(const Key& key, bool value) {
  return TrySet(Model(), &XPlayerPrefsSaveModel::SetBool, key, value);
}

bool XPlayerPrefs::TrySetString(const Key& key, const std::string& value) {
  return TrySet(Model(), &XPlayerPrefsSaveModel::SetString, key, value);
}

bool XPlayerPrefs::TrySetVector2(const Key& key, Vec2 value) {
  return TrySet(Model(), &XPlayerPrefsSaveModel::SetVector2, key, value);
}

bool XPlayerPrefs::TrySetVector3(const Key& key, Vec3 value) {
  return TrySet(Model(), &XPlayerPrefsSaveModel::SetVector3, key, value);
}

void XPlayerPrefs::DeleteAll() {
  Model().DeleteAll();
  Save();
}

void XPlayerPrefs::Save() {
  // The directory is asked for outside the model's own error handling: if that throws, the caller
  // gets the exception and the changes stay marked as unsaved.
  Model().Save(GetSaveDirectory(), SaveFileName, [] { Log("XPlayerPref Data saved."); });
}

std::filesystem::path XPlayerPrefs::GetSaveDirectory() {
  Host& host = Engine::Current().host;
  const Device& device = host.GetDevice();
  if (device.GetPlatform() != Platform::Android || device.IsEditor()) return host.GetStorage().SaveFolder();

  Bridge& bridge = AndroidBridge();
  const auto filesDir = bridge.Call(bridge.CurrentActivity(), "getFilesDir").As<BridgeObject>();
  return bridge.Call(filesDir, "getCanonicalPath").As<std::string>();
}

XPlayerPrefsSaveModel& XPlayerPrefs::Model() {
  std::optional<XPlayerPrefsSaveModel>& saveModel = XPlayerPrefsAppListener::Instance().saveModel;
  if (!saveModel) {
    // Fetched before emplace: if this throws, saveModel stays empty and the next call tries again,
    // where an emplaced model would pass for a loaded one.
    const std::filesystem::path directory = GetSaveDirectory();
    saveModel.emplace().LoadFromData(directory, SaveFileName);
  }
  return *saveModel;
}

void XPlayerPrefsAppListener::OnStart() {
  Owner().KeepAcrossLoads();
  Init();
}

void XPlayerPrefsAppListener::OnFrame() {
  // Testing saveModel first keeps a frame from loading the store. Ordinary unsaved changes do not
  // count as due, only those left by a failed save.
  if (saveModel && saveModel->IsRetryDue()) NormalSave();
}

void XPlayerPrefsAppListener::OnApplicationFocus(bool focused) {
  isFocus = focused;
  // Needs the pause flag from an earlier OnApplicationPause; losing focus alone writes nothing.
  if (isPause && !isFocus) NormalSave();
}

}  // namespace nocturo
