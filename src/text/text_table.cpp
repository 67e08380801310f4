/*
 * Loads a language's text file into a table whose permitted keys are fixed by its fields. While a
 * TextTable is built, each Row, List and Hints field enters its keys in rows with no text; only
 * then does the constructor parse the file, and Parse fills those entries and refuses other keys.
 * Later the fields look their texts up through Read. Of keeps one table per language for the rest
 * of the run.
 */
#include "text/text_table.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/content/library.h"
#include "text/const.h"

namespace nocturo {

namespace {

constexpr auto kHintPrefix = "HintDic.";

struct LanguageFile {
  std::string path;
  std::string keySuffix;
};

// A new Language needs an entry here, since at() throws for one that is not listed.
const LanguageFile& FileOf(Language language) {
  static const std::map<Language, LanguageFile> files{
      {Language::Japanese, {"text/ja.txt", "_JP"}},       {Language::English, {"text/en.txt", "_EN"}},
      {Language::Korean, {"text/ko.txt", "_KO"}},         {Language::ChineseTW, {"text/zh-tw.txt", "_ZHTW"}},
      {Language::ChineseCH, {"text/zh-cn.txt", "_ZHCN"}},
  };
  return files.at(language);
}

std::string_view Trimmed(std::string_view text) {
  constexpr auto kBlanks = " \t\r";
  const auto first = text.find_first_not_of(kBlanks);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

// The parameter has been moved from by the time the body runs, so the key is taken from the
// member.
TextTable::Row::Row(TextTable& table, std::string key) : table(table), key(std::move(key)) {
  table.rows.try_emplace(this->key);
}

// A count of 72 enters NAME.0 to NAME.71. An index outside that range finds no row, and Read
// throws.
TextTable::List::List(TextTable& table, std::string name, int count)
    : table(table), name(std::move(name)), count(count) {
  for (int index = 0; index < count; ++index) table.rows.try_emplace(Key(index));
}

std::string TextTable::List::Key(int index) const { return fmt::format("{}.{}", name, index); }

TextTable::Hints::Hints(TextTable& table) : table(table) {
  for (int level = 1; level <= kAnswerLevel; ++level) {
    for (int stage = 1; stage <= Const::STAGE_SP; ++stage) table.rows.try_emplace(kHintPrefix + Key(stage, level));
  }
}

std::string TextTable::Hints::Key(int stage, int level) { return fmt::format("{}_{}", stage, level); }

// Callers pass the key as Key() makes it, "12_3" for the answer of stage 12, and the prefix is
// added here.
const std::string& TextTable::Hints::operator[](const std::string& key) const { return table.Read(kHintPrefix + key); }

const TextTable& TextTable::Of(Language language) {
  static std::map<Language, TextTable> tables;
  if (const auto known = tables.find(language); known != tables.end()) return known->second;

  const std::string& path = FileOf(language).path;
  const auto source = Content().ReadText(path);
  if (!source) throw ContentError(path + ": the file is missing");
  // The table is built in place because its fields hold references to it and it cannot be copied.
  // Map nodes stay put, so references returned earlier survive the loading of another language. If
  // the constructor throws, nothing is stored and the next call reads the file again.
  return tables.try_emplace(language, language, *source).first->second;
}

TextTable::TextTable(Language language, std::string_view source)
    : fileName(FileOf(language).path),
      howtoMsg1(*this, "howtoMsg1" + FileOf(language).keySuffix),
      howtoMsg2(*this, "howtoMsg2" + FileOf(language).keySuffix) {
  std::istringstream lines{std::string(source)};
  int lineNumber = 0;
  // Blank lines and # lines are counted too, which keeps the reported number equal to the line in
  // the file.
  for (std::string line; std::getline(lines, line);) Parse(Trimmed(line), ++lineNumber);
}

void TextTable::Parse(std::string_view line, int lineNumber) {
  if (line.empty() || line.starts_with('#')) return;

  // The first equals sign divides the line, so "msg_review1 = a=b" gives the text "a=b". A line
  // without one leaves the text empty and fails like "KEY =".
  const auto equals = line.find('=');
  Node entry;
  entry.where = fmt::format("{}:{}", fileName, lineNumber);
  entry.name = Trimmed(line.substr(0, equals));
  if (equals != line.npos) entry.text = Trimmed(line.substr(equals + 1));
  if (entry.text.empty()) entry.Fail("expected KEY = text");

  const auto row = rows.find(entry.name);
  if (row == rows.end()) entry.Fail(fmt::format("unknown key \"{}\"", entry.name));
  // An entry that already holds text was filled by an earlier line.
  if (row->second) entry.Fail(fmt::format("duplicate key \"{}\"", entry.name));
  ReadValue(row->second, entry, Scope{});
}

const std::string& TextTable::Read(const std::string& key) const {
  const auto row = rows.find(key);
  if (row != rows.end()) {
    if (const auto& text = row->second) return *text;
  }
  throw ContentError(fmt::format("{}: no row \"{}\"", fileName, key));
}

// Parsing accepts a file with rows left out; they are collected here in key order, whereas Read
// throws at the first one asked for.
std::vector<std::string> TextTable::MissingRows() const {
  std::vector<std::string> missing;
  for (const auto& [key, text] : rows) {
    if (!text) missing.push_back(key);
  }
  return missing;
}

}  // namespace nocturo
