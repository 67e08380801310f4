#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/chain.h"
#include "engine/base/encoding.h"
#include "kit/store/records.h"

namespace nocturo {

// The kit store's values, with their file and its backup among the preferences.
class XPlayerPrefsSaveModel : public Pools {
 public:
  static constexpr const char* BK_SUFFIX = "_bkdata";

  static std::string EncodeBase64(std::string_view bytes) { return ToBase64(bytes); }
  static std::string DecodeBase64(std::string_view text) { return FromBase64(text); }

  // Whether a load has met a file or a backup that it could not use.
  bool IsLoaded() const { return isLoaded; }

  void SetInt(const std::string& key, int value) { Edit(intPool, key).Value = value; }
  void SetFloat(const std::string& key, float value) { Edit(floatPool, key).Value = value; }
  void SetBool(const std::string& key, bool value) { Edit(boolPool, key).Value = value; }
  void SetString(const std::string& key, const std::string& value) { Edit(strPool, key).Value = value; }
  void SetVector2(const std::string& key, Vec2 value) { Edit(vector2Pool, key) = {key, value.x, value.y}; }
  void SetVector3(const std::string& key, Vec3 value) { Edit(vector3Pool, key) = {key, value.x, value.y, value.z}; }

  int GetInt(const std::string& key, int defaultValue) const;
  float GetFloat(const std::string& key, float defaultValue) const;
  bool GetBool(const std::string& key, bool defaultValue) const;
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  Vec2 GetVector2(const std::string& key, Vec2 defaultValue) const;
  Vec3 GetVector3(const std::string& key, Vec3 defaultValue) const;

  bool HasKey(const std::string& key) const;
  void RemoveKey(const std::string& key);
  void DeleteAll() { Replace({}); }

  // Does nothing unless the model was changed. A failure is logged and told to the engine's save watch, and the next
  // save tries again.
  void Save(const std::filesystem::path& path, const std::string& fileName, const Action& onComplete);
  // Whether the last save failed and the watch allows another try.
  bool IsRetryDue() const;
  // Reads the newer of the file and the backup. A file that cannot be used gives way to the backup; with neither, the
  // store is empty.
  void LoadFromData(const std::filesystem::path& path, const std::string& fileName);
  void LoadFromBackup(const std::filesystem::path& path, const std::string& fileName);

 private:
  template <class Record>
  Record& Edit(Pool<Record>& pool, const std::string& key) {
    isChanged = true;
    return pool.FindOrAdd(key);
  }
  void Replace(Pools pools);
  // The backup's record, if it holds one that can be used.
  static std::optional<std::string> UsableBackup(const std::string& fileName);
  bool Adopt(std::string_view record);
  void WriteIfDifferent();
  std::filesystem::path SaveFile() const { return savePath / saveName; }

  bool isLoaded = false;
  bool isChanged = false;
  std::filesystem::path savePath;
  std::string saveName;
  std::int32_t lastCrc = -255;
  bool inFSWrite = false;
  std::string chunkdata;
};

}  // namespace nocturo
