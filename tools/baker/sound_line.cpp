/*
 * Splits the statements of .sound files into words, options and a body, and converts their values
 * on request. Each SoundLine carries its place as "file:number", which Fail puts before the reason
 * it throws, so a check made long after reading still names the source. The constructor accepts
 * any option; unknown ones are refused only when Expect is called.
 */
#include "baker/sound_line.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "baker/files.h"
#include "engine/base/number.h"

namespace nocturo {

// `piano volume=80: C2 E2` gives the word `piano`, the option `volume` and the body ` C2 E2` with
// its leading space. Only the first colon divides, so a body may contain more of them. Without a
// colon the whole text is split and the body stays empty.
SoundLine::SoundLine(std::string place, std::string statement) : where(std::move(place)), text(std::move(statement)) {
  const std::size_t colon = text.find(':');
  if (colon != text.npos) body = text.substr(colon + 1);
  for (const std::string& word : Split(text.substr(0, colon), ' ')) {
    const std::size_t equals = word.find('=');
    if (equals == word.npos) {
      words.push_back(word);
    } else {
      options[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }
  if (words.empty()) Fail("expected a keyword or an instrument");
}

void SoundLine::Expect(std::size_t arguments, std::initializer_list<std::string_view> keys) const {
  if (words.size() != arguments + 1) Fail(fmt::format("expected {} word(s) after '{}'", arguments, Keyword()));
  for (const auto& [key, value] : options) {
    if (std::ranges::find(keys, key) == keys.end()) {
      Fail(fmt::format("unknown option '{}'; expected one of: {}", key, fmt::join(keys, ", ")));
    }
  }
}

std::string SoundLine::Option(const std::string& key, std::string_view fallback) const {
  const auto found = options.find(key);
  return found == options.end() ? std::string(fallback) : found->second;
}

// The fallback covers a missing option only; one that is present but malformed fails.
double SoundLine::Number(const std::string& key, double fallback) const {
  const auto found = options.find(key);
  return found == options.end() ? fallback : ToNumber(found->second);
}

double SoundLine::ToNumber(std::string_view word) const {
  const std::optional<double> number = ParseNumber<double>(word);
  // Infinity and NaN must stop here, as both would pass a later check such as `seconds <= 0`.
  if (!number || !std::isfinite(*number)) Fail(fmt::format("expected a number, not '{}'", word));
  return *number;
}

void SoundLine::Fail(std::string_view why) const { throw std::runtime_error(fmt::format("{}: {}", where, why)); }

std::vector<SoundLine> ReadSoundLines(const std::filesystem::path& file) {
  std::vector<SoundLine> lines;
  std::istringstream in(ReadWholeFile(file));
  std::string text;
  // The count also advances on skipped lines, so it matches the line number in an editor.
  for (int number = 1; std::getline(in, text); ++number) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == text.npos || text[start] == '#') continue;
    lines.emplace_back(fmt::format("{}:{}", file.string(), number), text.substr(start));
  }
  return lines;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream in(text);
  for (std::string piece; std::getline(in, piece, separator);) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace nocturo
