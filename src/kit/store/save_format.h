#pragma once

// A save record is "SAVE", "DATA", the payload's CRC-32 and its length (32 bits each, little-endian), and then the
// payload: the pools as compact JSON.

#include <optional>
#include <string>
#include <string_view>

#include "kit/store/records.h"

namespace nocturo {

std::string WritePayload(const Pools& pools, bool isLoaded);
std::string WriteSaveRecord(std::string_view payload);

// Nothing for a record that is too short or fails its markers or its checksum. A negative length, or a payload that
// holds no pools, throws.
std::optional<Pools> ReadSaveRecord(std::string_view record);

}  // namespace nocturo
