#include "kit/store/x_player_prefs_save_model.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "kit/store/crc32.h"
#include "kit/store/save_format.h"

namespace nocturo {
namespace {

// Decodes to six bytes, which is too short for a record.
constexpr const char* kAbsentBackup = "JTdCJTdE";

Storage& Files() { return Engine::Current().host.GetStorage(); }

// The host names files from its save folder.
std::string StorageName(const std::filesystem::path& path, const std::string& fileName) {
  return (std::filesystem::proximate(path, Files().SaveFolder()) / fileName).lexically_normal().string();
}

template <class T>
T ValueOr(const UScalar<T>* record, const T& defaultValue) {
  return record ? record->Value : defaultValue;
}

}  // namespace

int XPlayerPrefsSaveModel::GetInt(const std::string& key, int defaultValue) const {
  return ValueOr(intPool.Find(key), defaultValue);
}

float XPlayerPrefsSaveModel::GetFloat(const std::string& key, float defaultValue) const {
  return ValueOr(floatPool.Find(key), defaultValue);
}

bool XPlayerPrefsSaveModel::GetBool(const std::string& key, bool defaultValue) const {
  return ValueOr(boolPool.Find(key), defaultValue);
}

std::string XPlayerPrefsSaveModel::GetString(const std::string& key, const std::string& defaultValue) const {
  return ValueOr(strPool.Find(key), defaultValue);
}

Vec2 XPlayerPrefsSaveModel::GetVector2(const std::string& key, Vec2 defaultValue) const {
  const UVector2* record = vector2Pool.Find(key);
  return record ? record->ToVector2() : defaultValue;
}

Vec3 XPlayerPrefsSaveModel::GetVector3(const std::string& key, Vec3 defaultValue) const {
  const UVector3* record = vector3Pool.Find(key);
  return record ? record->ToVector3() : defaultValue;
}

bool XPlayerPrefsSaveModel::HasKey(const std::string& key) const {
  bool isFound = false;
  ForEachPool(*this, [&](const char*, const auto& pool) { isFound = isFound || pool.Find(key); });
  return isFound;
}

void XPlayerPrefsSaveModel::RemoveKey(const std::string& key) {
  ForEachPool(*this, [&](const char*, auto& pool) { pool.Remove(key); });
  isChanged = true;
}

void XPlayerPrefsSaveModel::Save(const std::filesystem::path& path, const std::string& fileName,
                                 const Action& onComplete) {
  if (!isChanged || inFSWrite) return;
  isChanged = false;
  savePath = path;
  saveName = fileName;
  inFSWrite = true;
  try {
    WriteIfDifferent();
    inFSWrite = false;
    Engine::Current().saving.Written(SaveFile());
    if (onComplete) onComplete();
  } catch (const std::exception& error) {
    LogError(error.what());
    isChanged = true;
    inFSWrite = false;
    Engine::Current().saving.Failed(SaveFile(), error);
  }
}

bool XPlayerPrefsSaveModel::IsRetryDue() const {
  if (!isChanged) return false;
  const SaveWatch& saving = Engine::Current().saving;
  return saving.HasFailed(SaveFile()) && saving.IsDue(SaveFile());
}

// The backup is written before the file, and either write may fail or be the last before the game is killed, so the
// two may hold different records. Whichever file was written last holds the newest: any write of the preferences
// after the file's carries the file's record or a later one.
void XPlayerPrefsSaveModel::LoadFromData(const std::filesystem::path& path, const std::string& fileName) {
  isChanged = true;
  const std::string name = StorageName(path, fileName);
  const std::optional<std::string> backup = UsableBackup(fileName);
  try {
    if (!Files().Exists(name)) {
      // The file never reached the disk.
      if (backup) Adopt(*backup);
      return;
    }
    const std::optional<std::string> record = Files().Read(name);
    if (!record) throw std::runtime_error("cannot read " + name);
    if (std::optional<Pools> pools = ReadSaveRecord(*record)) {
      const auto backupAt = Prefs().WrittenAt();
      const auto fileAt = Files().WrittenAt(name);
      if (backup && *backup != *record && backupAt && fileAt && *backupAt > *fileAt) {
        Adopt(*backup);
      } else {
        Replace(std::move(*pools));
      }
      return;
    }
  } catch (const std::exception& error) {
    LogError(error.what());
  }
  isLoaded = true;
  LoadFromBackup(path, fileName);
}

void XPlayerPrefsSaveModel::LoadFromBackup(const std::filesystem::path&, const std::string& fileName) {
  isChanged = true;
  const std::string backup = Prefs().GetString(fileName + BK_SUFFIX, kAbsentBackup);
  try {
    if (!backup.empty() && !Adopt(DecodeBase64(backup))) isLoaded = true;
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // There is nothing further to fall back on: the pools keep what they hold.
  }
}

void XPlayerPrefsSaveModel::Replace(Pools pools) {
  Pools::operator=(std::move(pools));
  isChanged = true;
}

std::optional<std::string> XPlayerPrefsSaveModel::UsableBackup(const std::string& fileName) {
  try {
    std::string record = DecodeBase64(Prefs().GetString(fileName + BK_SUFFIX));
    if (ReadSaveRecord(record)) return record;
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // One that cannot be read is as good as none.
  }
  return std::nullopt;
}

bool XPlayerPrefsSaveModel::Adopt(std::string_view record) {
  std::optional<Pools> pools = ReadSaveRecord(record);
  if (pools) Replace(std::move(*pools));
  return pools.has_value();
}

void XPlayerPrefsSaveModel::WriteIfDifferent() {
  const std::string payload = WritePayload(*this, isLoaded);
  const std::int32_t crc = CRC32::GetCrc32(payload);
  if (crc == lastCrc) return;

  chunkdata = WriteSaveRecord(payload);
  Prefs().SetString(saveName + BK_SUFFIX, EncodeBase64(chunkdata));
  Prefs().Save();
  Files().Write(StorageName(savePath, saveName), chunkdata);
  lastCrc = crc;
}

}  // namespace nocturo
