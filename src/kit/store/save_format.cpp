/*
 * Turns the pools into a save record and back. Writing goes from WritePayload's JSON to
 * WriteSaveRecord, which puts the header in front; ReadSaveRecord parses the JSON only once the
 * markers and the checksum agree. The JSON library finds the to_json and from_json functions by
 * argument type, and ForEachPool and ForEachField give both directions the same names.
 */
#include "kit/store/save_format.h"

#include <climits>
#include <cmath>

#include "kit/store/crc32.h"
#include "kit/utils/framework_utils.h"

namespace nocturo {
namespace {

constexpr std::string_view kMarkers = "SAVEDATA";
constexpr std::size_t kChecksumOffset = 8;
constexpr std::size_t kLengthOffset = 12;
constexpr std::size_t kHeaderSize = 16;

std::string WriteInt32(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::int32_t ReadInt32(std::string_view record, std::size_t offset) {
  std::uint32_t value = 0;
  // Bytes are taken as unsigned before widening, since 0xFF as a signed char would become
  // 0xFFFFFFFF and swamp the other bytes.
  for (int i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(record[offset + i])} << (8 * i);
  return static_cast<std::int32_t>(value);
}

// Calls visit(name, field) for each field of a record.
void ForEachField(auto& record, auto visit) {
  visit("Key", record.Key);
  // Fields that a record type lacks drop out at compile time: a UInteger yields Key and Value, a
  // UVector2 yields Key, ValueX and ValueY.
  if constexpr (requires { record.Value; }) visit("Value", record.Value);
  if constexpr (requires { record.ValueX; }) visit("ValueX", record.ValueX);
  if constexpr (requires { record.ValueY; }) visit("ValueY", record.ValueY);
  if constexpr (requires { record.ValueZ; }) visit("ValueZ", record.ValueZ);
}

Json WriteField(const auto& value) { return value; }

// JSON has no numbers for these three, so they go as texts.
Json WriteField(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

void ReadField(const Json& record, const char* name, auto& field) { ReadMember(record, name, field); }

// The JSON reader would cast any number, however large.
void ReadField(const Json& record, const char* name, int& field) {
  double number = field;
  ReadMember(record, name, number);
  // A double holds each int exactly, so the limits are sharp: 2147483647 passes and 2147483648
  // throws. The cast below cuts off fractions, so 2.9 becomes 2.
  if (number < INT_MIN || number > INT_MAX) throw std::runtime_error("the save record has an integer out of range");
  field = static_cast<int>(number);
}

void ReadField(const Json& record, const char* name, float& field) {
  if (record.contains(name) && record[name].is_string()) {
    // stof understands the three texts that WriteField produces, and throws on a text that is no
    // number.
    field = std::stof(record[name].get<std::string>());
  } else {
    ReadMember(record, name, field);
  }
}

}  // namespace

template <class Record>
void to_json(Json& json, const Pool<Record>& pool) {
  // Makes an empty pool {} instead of null, which from_json could not take as an object.
  json = Json::object();
  for (const auto& entry : pool.Entries()) {
    Json& record = json[entry.first];
    ForEachField(entry.second, [&](const char* name, const auto& field) { record[name] = WriteField(field); });
  }
}

template <class Record>
void from_json(const Json& json, Pool<Record>& pool) {
  // Throws if the pool is not a JSON object. Members whose names differ only in ASCII case end up
  // in one record, the later one's fields overwriting the earlier one's.
  for (const auto& member : json.get_ref<const Json::object_t&>()) {
    ForEachField(pool.FindOrAdd(member.first),
                 [&](const char* name, auto& field) { ReadField(member.second, name, field); });
  }
}

static void from_json(const Json& json, Pools& pools) {
  ForEachPool(pools, [&](const char* name, auto& pool) { ReadMember(json, name, pool); });
}

std::string WritePayload(const Pools& pools, bool isLoaded) {
  Json payload;
  ForEachPool(pools, [&](const char* name, const auto& pool) { payload[name] = pool; });
  // Part of the payload, so a change of the flag alone changes the checksum. Reading back takes
  // only the pools.
  payload["IsLoaded"] = isLoaded;
  return FrameworkUtils::JsonSerialize(payload, false);
}

std::string WriteSaveRecord(std::string_view payload) {
  std::string record(kMarkers);
  record += WriteInt32(CRC32::GetCrc32(payload));
  // A payload of 300 bytes stores 2C 01 00 00 here and makes a record of 316 bytes.
  record += WriteInt32(payload.size());
  return record += payload;
}

std::optional<Pools> ReadSaveRecord(std::string_view record) {
  if (record.size() < kHeaderSize) return std::nullopt;
  const std::int32_t length = ReadInt32(record, kLengthOffset);
  // Must come before substr, which would take a negative length as a huge count.
  if (length < 0) throw std::runtime_error("the save record has a negative length");

  // substr stops at the end of the record, so a truncated payload comes out short and is left to
  // the checksum to catch. Bytes beyond the length are ignored.
  const std::string_view payload = record.substr(kHeaderSize, length);
  if (!record.starts_with(kMarkers) || CRC32::GetCrc32(payload) != ReadInt32(record, kChecksumOffset)) {
    return std::nullopt;
  }
  std::optional<Pools> pools = FrameworkUtils::JsonDeserialize<Pools>(payload);
  if (!pools) throw std::runtime_error("the save record holds no store");
  return pools;
}

}  // namespace nocturo
