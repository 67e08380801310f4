#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nocturo {

// One line of input, read a word at a time. A word that is missing or malformed throws PlayFailure.
class Command {
 public:
  explicit Command(std::string line) : rest(std::move(line)) { SkipBlanks(); }

  // Whether nothing but a comment is left.
  bool IsAtEnd() const { return rest.empty() || rest.front() == '#'; }
  std::string Word();
  int Integer();
  int IntegerOr(int fallback) { return IsAtEnd() ? fallback : Integer(); }
  float Number();
  Vec2 Point();
  // The words that are left.
  std::vector<std::string> Words();
  // All that is left, spaces and '#' included.
  std::string Remainder();
  void RequireEnd() const;

 private:
  void SkipBlanks();

  std::string rest;
};

int ParseInteger(const std::string& word);
// "640x1136".
Vec2 ParseSize(const std::string& word);

struct ScriptLine {
  std::string where;  // "stage01.txt:12"
  std::string text;
};

// The commands of a script, with those of the files that it includes in their places.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

}  // namespace nocturo
