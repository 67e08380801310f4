#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "support/process.h"

namespace nocturo {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = NOCTURO_SOURCE_DIR "/tests/walkthroughs";

// Sub-folders hold pieces that scripts include, and are not run by themselves.
std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kFolder)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return name;
}

class Walkthrough : public testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, Plays) {
  const ProcessResult result = RunProcess({kPlaytest, kFolder / (GetParam() + ".txt")});
  EXPECT_EQ(result.exitCode, 0) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Walkthrough, testing::ValuesIn(ScriptNames()), TestName);

}  // namespace
}  // namespace nocturo
