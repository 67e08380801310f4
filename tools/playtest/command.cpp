/*
 * Reads playtest scripts and takes their lines apart. ReadScript follows each include where it
 * stands, so the lines come out in reading order, each with the place it came from. A Command
 * holds the unread part of one line, with no blanks in front, and every word read is removed from
 * it.
 */
#include "playtest/command.h"

#include <cmath>
#include <sstream>
#include <utility>

#include "engine/base/number.h"
#include "host/file_storage.h"
#include "playtest/failure.h"

namespace nocturo {
namespace {

constexpr char kBlanks[] = " \t\r";
constexpr int kDeepestInclude = 16;
constexpr int kLongestSide = 8192;

template <class T>
T Parse(const std::string& word, std::string_view kind) {
  const std::optional<T> value = ParseNumber<T>(word);
  // The second test turns away a float that is infinite or not a number; a whole number always
  // passes it.
  if (!value || !std::isfinite(*value)) throw PlayFailure("expected {}, but saw \"{}\"", kind, word);
  return *value;
}

void AppendScript(const std::filesystem::path& file, const std::string& from, int depth,
                  std::vector<ScriptLine>& lines) {
  const std::optional<std::string> contents = ReadFile(file);
  if (!contents) throw PlayFailure("{}: cannot read {}", from, file.string());
  // The first script has depth 0, so includes may nest 16 deep and the 17th fails. This is what
  // stops a file that includes itself.
  if (depth > kDeepestInclude) throw PlayFailure("{}: the includes run in a circle", from);

  std::istringstream input(*contents);
  int number = 0;
  for (std::string text; std::getline(input, text);) {
    const std::string where = fmt::format("{}:{}", file.string(), ++number);
    Command command(text);
    // Blank and comment lines are dropped only after they are counted, so `where` matches the
    // file.
    if (command.IsAtEnd()) continue;
    if (command.Word() == "include" && !command.IsAtEnd()) {
      AppendScript(file.parent_path() / command.Word(), where, depth + 1, lines);
    } else {
      // The whole text is kept, because `command` has already lost its first word. An "include"
      // with no file name also ends up here, as an ordinary line.
      lines.push_back({where, text});
    }
  }
}

}  // namespace

std::string Command::Word() {
  if (IsAtEnd()) throw PlayFailure("the command lacks a word");
  // Only blanks end a word, so "a#b" is one word; '#' opens a comment only where a word would
  // start.
  const std::string word = rest.substr(0, rest.find_first_of(kBlanks));
  rest.erase(0, word.size());
  SkipBlanks();
  return word;
}

int Command::Integer() { return ParseInteger(Word()); }

float Command::Number() { return Parse<float>(Word(), "a number"); }

// Braces fix the order of the two calls, so x is read before y.
Vec2 Command::Point() { return {Number(), Number()}; }

std::vector<std::string> Command::Words() {
  std::vector<std::string> words;
  while (!IsAtEnd()) words.push_back(Word());
  return words;
}

std::string Command::Remainder() {
  // Lines that end in CRLF still carry the '\r' here.
  if (rest.ends_with('\r')) rest.pop_back();
  return std::exchange(rest, {});
}

void Command::RequireEnd() const {
  if (!IsAtEnd()) throw PlayFailure("expected the end of the command, but saw \"{}\"", rest);
}

// If only blanks are left, the search gives npos and the erase empties `rest`.
void Command::SkipBlanks() { rest.erase(0, rest.find_first_not_of(kBlanks)); }

int ParseInteger(const std::string& word) { return Parse<int>(word, "a whole number"); }

Vec2 ParseSize(const std::string& word) {
  const std::size_t cross = word.find('x');
  if (cross == std::string::npos) throw PlayFailure("expected a size such as 640x1136, but saw \"{}\"", word);
  const auto side = [](const std::string& digits) {
    const int length = ParseInteger(digits);
    if (length < 1 || length > kLongestSide)
      throw PlayFailure("expected a side of 1 to {} pixels, but saw {}", kLongestSide, length);
    return static_cast<float>(length);
  };
  return {side(word.substr(0, cross)), side(word.substr(cross + 1))};
}

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file) {
  std::vector<ScriptLine> lines;
  AppendScript(file, "playtest", 0, lines);
  return lines;
}

}  // namespace nocturo
