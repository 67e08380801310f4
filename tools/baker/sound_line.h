#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

// One statement of a .sound file: `WORD... KEY=VALUE...: BODY`. All that can fail names the file and line.
class SoundLine {
 public:
  SoundLine(std::string where, std::string text);

  const std::string& Text() const { return text; }
  const std::string& Keyword() const { return words.front(); }
  const std::string& Word(std::size_t index) const { return words.at(index); }
  const std::string& Body() const { return body; }

  // Checks the number of words after the keyword, and that there is no option but these.
  void Expect(std::size_t arguments, std::initializer_list<std::string_view> keys) const;

  std::string Option(const std::string& key, std::string_view fallback) const;
  double Number(const std::string& key, double fallback) const;
  double ToNumber(std::string_view word) const;

  [[noreturn]] void Fail(std::string_view why) const;

 private:
  std::string where;
  std::string text;
  std::vector<std::string> words;
  std::map<std::string, std::string> options;
  std::string body;
};

// The statements of a file, without its comments and blank lines.
std::vector<SoundLine> ReadSoundLines(const std::filesystem::path& file);

// The non-empty pieces between separators.
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace nocturo
