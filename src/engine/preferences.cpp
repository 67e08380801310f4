/*
 * Keeps typed values in a map and mirrors them to a checksummed text file. Setters and deletions
 * only alter the map and mark it as changed; Save writes it out once the watch allows. Each write
 * first puts the last good text into the previous file, so that the constructor has something to
 * fall back on when the main file is missing or damaged.
 */
#include "engine/preferences.h"

#include <fmt/format.h>

#include <cstdint>
#include <iomanip>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/number.h"
#include "engine/host.h"
#include "engine/save_watch.h"

// The file has a line for each value, and ends with a checksum of all that comes before:
//
//   int "CLEARED_SCENE_1" 1
//   text "name" "Li"
//   checksum 5c1e0e1f7a3b9d42

namespace nocturo {
namespace {

using Values = std::map<std::string, Preferences::Value>;

// 64-bit FNV-1a.
std::string ChecksumLine(std::string_view body) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The bytes are taken as unsigned, since a negative char would be sign-extended and disturb the
  // upper bits of the hash. The product wraps at 64 bits, as the algorithm needs.
  for (const unsigned char byte : body) hash = (hash ^ byte) * 0x100000001b3;
  return fmt::format("checksum {:016x}\n", hash);
}

// Escapes quotes and backslashes, so that a key or text with spaces, quotes or line breaks reads
// back whole.
std::string Quoted(const std::string& text) { return (std::ostringstream() << std::quoted(text)).str(); }

std::string Line(const std::string& key, int value) { return fmt::format("int {} {}\n", Quoted(key), value); }
std::string Line(const std::string& key, float value) { return fmt::format("float {} {}\n", Quoted(key), value); }
std::string Line(const std::string& key, const std::string& value) {
  return fmt::format("text {} {}\n", Quoted(key), Quoted(value));
}

std::string Format(const Values& values) {
  std::string body;
  for (const auto& entry : values) {
    body += std::visit([&](const auto& value) { return Line(entry.first, value); }, entry.second);
  }
  return body + ChecksumLine(body);
}

// An unknown type word gives nothing, and Parse then rejects the whole file.
std::optional<Preferences::Value> ParseValue(const std::string& type, const std::string& word) {
  if (type == "int") return ParseNumber<int>(word);
  if (type == "float") return ParseNumber<float>(word);
  if (type == "text") return word;
  return std::nullopt;
}

std::optional<Values> Parse(const std::string& text) {
  // Cuts at the last match, as a stored text may contain the word too. If there is none, the whole
  // text becomes the body, which cannot equal itself plus a checksum line, so an empty file is
  // rejected as well.
  const std::string body = text.substr(0, text.rfind("checksum "));
  if (text != body + ChecksumLine(body)) return std::nullopt;

  Values values;
  std::istringstream lines(body);
  // Quoted reading also accepts a bare word, so one loop reads numbers and texts alike.
  for (std::string type, key, word; lines >> type >> std::quoted(key) >> std::quoted(word);) {
    const auto value = ParseValue(type, word);
    if (!value) return std::nullopt;
    values[key] = *value;
  }
  return values;
}

template <class T>
T Lookup(const Values& values, const std::string& key, const T& fallback) {
  const auto found = values.find(key);
  // Nothing is converted: an int 3 that is looked up as a float gives the fallback, not 3.0.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(Storage& storage, SaveWatch& watch) : storage(storage), watch(watch) {
  if (Load(kFile) || !Load(kPreviousFile)) return;
  Report("Progress was restored from the previous save file.");
  // No value was set, but this makes the next Save write the main file again.
  changed = true;
}

Preferences::~Preferences() {
  // Calls Write directly, so the pause between retries does not hold it up.
  if (changed && watch.HasFailed(Path())) Write();
}

bool Preferences::Load(const std::string& file) {
  if (!storage.Exists(file)) return false;
  // A file that exists but yields no text counts as empty, fails the checksum and is set aside
  // like a damaged one.
  const std::string text = storage.Read(file).value_or("");
  std::optional<Values> parsed = Parse(text);
  if (!parsed) {
    SetAside(file);
    return false;
  }
  values = std::move(*parsed);
  lastGoodText = text;
  return true;
}

void Preferences::SetAside(const std::string& file) {
  std::string aside = file + ".damaged";
  // Finds a free name, so that an earlier damaged file is not replaced: first
  // preferences.txt.damaged, then preferences.txt.damaged2.
  for (int number = 2; storage.Exists(aside); ++number) aside = fmt::format("{}.damaged{}", file, number);
  const std::string path = (storage.SaveFolder() / file).string();
  try {
    storage.Rename(file, aside);
    Report(fmt::format("The save file {} is damaged; it was set aside as {}.", path, aside));
  } catch (const std::system_error& error) {
    Report(fmt::format("The save file {} is damaged and cannot be set aside: {}", path, error.what()));
  }
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Lookup(values, key, fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) const { return Lookup(values, key, fallback); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Lookup(values, key, fallback);
}

bool Preferences::HasKey(const std::string& key) const { return values.contains(key); }

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }

void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Preferences::Set(const std::string& key, Value value) {
  // An equal value causes no write. The comparison includes the type, so replacing an int 1 with a
  // float 1 is a change.
  if (const auto found = values.find(key); found != values.end() && found->second == value) return;
  values[key] = std::move(value);
  changed = true;
}

void Preferences::DeleteKey(const std::string& key) { changed |= values.erase(key) > 0; }

void Preferences::DeleteAll() {
  changed |= !values.empty();
  values.clear();
}

void Preferences::Save() {
  if (changed && watch.IsDue(Path())) Write();
}

void Preferences::Write() {
  std::string text = Format(values);
  try {
    // The previous file comes first: if the write of the main one then fails, the last good text
    // is already stored beside it. The members below change only after both writes, so a failed
    // attempt is repeated in full.
    if (!lastGoodText.empty()) storage.Write(kPreviousFile, lastGoodText);
    storage.Write(kFile, text);
    lastGoodText = std::move(text);
    changed = false;
    watch.Written(Path());
  } catch (const std::system_error& error) {
    watch.Failed(Path(), error);
  }
}

std::optional<std::filesystem::file_time_type> Preferences::WrittenAt() const { return storage.WrittenAt(kFile); }

std::filesystem::path Preferences::Path() const { return storage.SaveFolder() / kFile; }

}  // namespace nocturo
