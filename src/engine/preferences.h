#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace nocturo {

class SaveWatch;
class Storage;

// The key-value store that holds the player's progress. The engine saves it at the end of a frame that changed it.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  static constexpr char kFile[] = "preferences.txt";
  static constexpr char kPreviousFile[] = "preferences.previous.txt";

  // Reads the save file. A damaged one is set aside and the previous good one used. The watch hears how writes go.
  Preferences(Storage& storage, SaveWatch& watch);
  // Makes a last attempt at a save that failed.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // The fallback stands in for a missing key and for a value of another type.
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  bool HasKey(const std::string& key) const;
  const std::map<std::string, Value>& All() const { return values; }
  // When the file was last written, by this run or an earlier one; nothing if there is none.
  std::optional<std::filesystem::file_time_type> WrittenAt() const;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the file if anything is unsaved. After a failure the values stay unsaved, and the watch says when to try
  // again.
  void Save();

 private:
  bool Load(const std::string& file);
  void SetAside(const std::string& file);
  void Set(const std::string& key, Value value);
  void Write();

  std::filesystem::path Path() const;

  Storage& storage;
  SaveWatch& watch;
  std::map<std::string, Value> values;
  std::string lastGoodText;
  bool changed = false;
};

// The running game's store.
Preferences& Prefs();

}  // namespace nocturo
