/*
 * Enforces the layering of the source folders by reading the include lines of every file under
 * src. A folder may include itself and lower floors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace nocturo {
namespace {

TEST(Floors, NoIncludeRunsUpwardsOrSideways) {
  const std::map<std::string, int> heights{{"engine", 0}, {"kit", 1},    {"text", 2},    {"services", 3},
                                           {"core", 4},   {"stages", 5}, {"screens", 5}, {"app", 6}};
  // The text floor, at 2, may include engine and kit. Stages and screens share height 5, so
  // neither may include the other. A new folder needs a height, as at() throws when an unlisted
  // one includes a listed one.
  const auto mayInclude = [&](const std::string& floor, const std::string& other) {
    if (floor == other || floor == "app") return true;
    if (floor == "host") return other == "engine";
    return heights.contains(other) && heights.at(other) < heights.at(floor);
  };

  const std::filesystem::path sources = NOCTURO_SOURCE_DIR "/src";
  const std::string quoted = "#include \"";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    if (!entry.is_regular_file()) continue;
    const std::string floor = *entry.path().lexically_relative(sources).begin();
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      if (line.starts_with(quoted)) {
        // For "text/const.h" the slash is at 14 and the name starts at 10, which leaves the four
        // letters "text".
        EXPECT_TRUE(mayInclude(floor, line.substr(quoted.size(), line.find('/') - quoted.size()))) << entry << line;
      } else if (floor != "host") {
        // Only host may include the SDL and curl headers; even app, free to include every floor,
        // is refused here.
        EXPECT_FALSE(line.starts_with("#include <SDL") || line.starts_with("#include <curl")) << entry << line;
      }
    }
  }
}

}  // namespace
}  // namespace nocturo
