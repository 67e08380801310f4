/*
 * Tries out the baked content with the engine's own loaders and turns what fails into lines of
 * text. The four checks don't depend on one another: each gathers its own list, and
 * CheckAllContent joins the lists in a fixed order. Loading mostly runs inside Attempt, so that
 * one broken item does not hide those after it.
 */
#include "check/content_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <sstream>

#include "core/sound/se_const.h"
#include "engine/engine.h"
#include "screens/album/album_records.h"
#include "text/const.h"
#include "text/const_image.h"

namespace nocturo {
namespace {

// The files below a folder of the content, by their paths within the content.
std::vector<std::filesystem::path> FilesIn(const char* folder) {
  const std::filesystem::path content = Engine::Current().host.GetStorage().ContentFolder();
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(content));
  }
  // A directory is walked in no set order. Sorting keeps the report in the same order from run to
  // run.
  std::ranges::sort(files);
  return files;
}

// Only a ContentError becomes a fault; any other exception passes through and ends the whole run.
// What is left of `check` after the throw is skipped, so callers wrap as small a step as they can.
void Attempt(Faults& faults, const Action& check) {
  try {
    check();
  } catch (const ContentError& error) {
    faults.emplace_back(error.what());
  }
}

// The pictures that lists show, and which therefore need a small version.
std::vector<std::string> ListedPictures() {
  const auto exhibits = std::views::values(Const::ItemDicToName);
  std::vector<std::string> names(exhibits.begin(), exhibits.end());
  for (const auto& [tag, name] : Const::TagToImageDic) {
    if (!name.empty()) names.push_back(name);
  }
  // These two kinds pad the number to two digits, as in "clear_07", while the special pictures
  // below take it as it is, as in "special_7".
  for (const auto& [type, id] : EntriesOf(AlbumType::CL)) names.push_back(fmt::format("clear_{:02}", id));
  for (const auto& [type, id] : EntriesOf(AlbumType::GO)) names.push_back(fmt::format("gameover_{:02}", id));
  for (const auto& [type, id] : EntriesOf(AlbumType::SP)) {
    for (const char* list : {"special", "special_jp"}) names.push_back(fmt::format("{}_{}", list, id));
  }
  return names;
}

}  // namespace

Faults CheckScenes() {
  Faults faults;
  for (const char* folder : {"scenes", "settings"}) {
    for (const std::filesystem::path& file : FilesIn(folder)) {
      // The paths are relative to the content, so "scenes/title.xml" has exactly "scenes" as its
      // parent and is built by its stem, "title". A file in a deeper folder is only read, and only
      // if it is XML.
      if (file.parent_path() == "scenes") {
        Attempt(faults, [&] { Engine::Current().world.BuildDetached(file.stem()); });
      } else if (file.extension() == ".xml") {
        Attempt(faults, [&] { Content().ReadXml(file); });
      }
    }
  }
  return faults;
}

Faults CheckCharacters() {
  Faults faults;
  for (const char* folder : {"scenes", "settings", "text"}) {
    for (const std::filesystem::path& file : FilesIn(folder)) {
      // A file that yields no text counts as empty, and adds no fault here.
      std::istringstream lines(Content().ReadText(file.string()).value_or(""));
      int number = 1;
      for (std::string line; std::getline(lines, line); ++number) {
        for (const char32_t code : DecodeUtf8(line)) {
          // Control characters, such as a tab or the carriage return that getline leaves, need no
          // glyph.
          if (code < U' ' || TypefaceOf({}).Has(code)) continue;
          faults.push_back(fmt::format("{}:{}: the font lacks \"{}\"", file.string(), number, EncodeUtf8({&code, 1})));
        }
      }
    }
  }
  return faults;
}

Faults CheckNames() {
  Faults faults;
  for (const auto& names : {Const::PictureNames(), ConstImage::PictureNames()}) {
    for (const std::string& name : names) Attempt(faults, [&] { Picture{name}; });
  }
  for (const std::string& name : ListedPictures()) Attempt(faults, [&] { Picture(name).Small(); });
  for (const auto& names : {SEConst::EffectNames(), SEConst::MusicNames()}) {
    for (const std::string& name : names) Attempt(faults, [&] { Sound{name}; });
  }
  // A picture can be both named in a table and listed, and then fails twice with the same message.
  // `unique` drops only neighbours that are equal, hence the sort.
  std::ranges::sort(faults);
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

Faults CheckTexts() {
  const std::pair<Language, const char*> languages[] = {{Language::Japanese, "Japanese"},
                                                        {Language::English, "English"},
                                                        {Language::Korean, "Korean"},
                                                        {Language::ChineseTW, "Traditional Chinese"},
                                                        {Language::ChineseCH, "Simplified Chinese"}};
  Faults faults;
  for (const auto& entry : languages) {
    // A language whose table cannot be loaded gives one fault, and the next language is still
    // checked.
    Attempt(faults, [&] {
      for (const std::string& key : TextTable::Of(entry.first).MissingRows()) {
        faults.push_back(fmt::format("the {} texts lack \"{}\"", entry.second, key));
      }
    });
  }
  return faults;
}

Faults CheckAllContent() {
  Faults faults;
  for (const auto check : {CheckScenes, CheckCharacters, CheckNames, CheckTexts}) {
    std::ranges::move(check(), std::back_inserter(faults));
  }
  return faults;
}

}  // namespace nocturo
