#pragma once

#include <vector>
#include "core/data/flag.h"

namespace nocturo {

// Clear, game-over and special pictures.
enum class AlbumType { CL, GO, SP };
inline const char* EnumNames(AlbumType) { return "CL GO SP"; }

// One picture of the album, and what is stored about it.
struct AlbumEntry {
  AlbumType type;
  int id;

  bool Exists() const;
  Flag Earned() const;
  Flag Viewed() const;
  bool IsNew() const { return Earned().IsSet() && !Viewed().IsSet(); }
};

std::vector<AlbumEntry> EntriesOf(AlbumType type);
bool HasEarnedAll(AlbumType type);
bool HasNewAlbumPicture();

}  // namespace nocturo
