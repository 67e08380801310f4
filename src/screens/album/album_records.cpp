/*
 * Works out which pictures the album holds and which flags say that each was earned and viewed.
 * ChapterOf supplies the id range of a type, EntriesOf expands it, and the two album-wide checks
 * test every entry of that expansion against its flags.
 */
#include "screens/album/album_records.h"

#include <algorithm>
#include <array>
#include <vector>

#include "text/const.h"

namespace nocturo {
namespace {

struct Chapter {
  int firstId;
  int lastId;
  const char* viewedPrefix;
};

// In the order of AlbumType.
constexpr std::array<Chapter, 3> kChapters{
    {{1, 29, "ALBUM_VIEW_CL"}, {1, 45, "ALBUM_VIEW_GO"}, {0, 3, "ALBUM_VIEW_SP"}}};
// Indexed by picture id, so it must have one key for each id of the SP range, 0 to 3.
constexpr std::array kSpecialKeys{Const::SP1_ALBUM_RELEASED, Const::SP2_ALBUM_RELEASED, Const::SP3_ALBUM_RELEASED,
                                  Const::SP4_ALBUM_RELEASED};

// A value outside the enum throws here instead of reading past the table.
const Chapter& ChapterOf(AlbumType type) { return kChapters.at(static_cast<std::size_t>(type)); }

}  // namespace

std::vector<AlbumEntry> EntriesOf(AlbumType type) {
  std::vector<AlbumEntry> entries;
  for (int id = ChapterOf(type).firstId; id <= ChapterOf(type).lastId; ++id) entries.push_back({type, id});
  return entries;
}

bool AlbumEntry::Exists() const { return id >= ChapterOf(type).firstId && id <= ChapterOf(type).lastId; }

// SP id 2 gives the flag SP3_ALBUM_RELEASED, while CL id 7 gives SHOWED_CL_ with the number 7.
Flag AlbumEntry::Earned() const {
  if (type == AlbumType::SP) return Flag(kSpecialKeys.at(id));
  return {type == AlbumType::CL ? Const::SHOWED_CL_ : Const::SHOWED_GO_, id};
}

Flag AlbumEntry::Viewed() const { return {ChapterOf(type).viewedPrefix, id}; }

bool HasEarnedAll(AlbumType type) {
  return std::ranges::all_of(EntriesOf(type), [](const AlbumEntry& entry) { return entry.Earned().IsSet(); });
}

bool HasNewAlbumPicture() {
  return std::ranges::any_of(std::array{AlbumType::CL, AlbumType::GO, AlbumType::SP},
                             [](AlbumType type) { return std::ranges::any_of(EntriesOf(type), &AlbumEntry::IsNew); });
}

}  // namespace nocturo
