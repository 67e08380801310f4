#pragma once

#include <cstdint>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>

#include "kit/errors.h"

namespace nocturo {

// The reflected CRC-32 of ISO-HDLC. Results are the checksum's bit pattern as a signed number.
class CRC32 {
 public:
  static constexpr int BUFFER_SIZE = 8192;

  static std::int32_t GetCrc32(std::string_view bytes);
  // One step of the table.
  static std::uint32_t ComputeCrc32(std::uint32_t crcRegister, std::uint8_t byte);

  // These read the stream to its end.
  std::int32_t GetCrc32(std::istream& stream) { return GetCrc32AndCopy(stream, nullptr); }
  std::int32_t GetCrc32AndCopy(std::istream& stream, std::ostream* output);
  void SlurpBlock(std::string_view block, std::size_t offset, std::size_t count);

  std::int64_t TotalBytesRead() const { return totalBytesRead; }
  std::int32_t Crc32Result() const { return static_cast<std::int32_t>(~runningRegister); }

 private:
  std::int64_t totalBytesRead = 0;
  std::uint32_t runningRegister = 0xFFFFFFFF;
};

// Checksums whatever is read from or written to a stream. With a length, reading stops there.
class CrcCalculatorStream {
 public:
  explicit CrcCalculatorStream(std::iostream& inner, std::optional<std::int64_t> length = std::nullopt)
      : inner(inner), length(length) {}

  // Answers how many bytes it read.
  std::size_t Read(std::span<char> buffer);
  void Write(std::string_view bytes);
  void Flush() { inner.flush(); }

  std::int32_t Crc32() const { return crc.Crc32Result(); }
  std::int64_t TotalBytesSlurped() const { return crc.TotalBytesRead(); }
  std::int64_t Position() const { return TotalBytesSlurped(); }
  std::int64_t Length() const;

  bool CanRead() const { return !inner.bad(); }
  bool CanWrite() const { return !inner.bad(); }
  bool CanSeek() const { return inner.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in) != -1; }

  // A checksum cannot jump.
  [[noreturn]] void SetPosition(std::int64_t) { throw NotImplementedError(); }
  [[noreturn]] void Seek(std::int64_t, std::ios::seekdir) { throw NotImplementedError(); }
  [[noreturn]] void SetLength(std::int64_t) { throw NotImplementedError(); }

 private:
  std::iostream& inner;
  std::optional<std::int64_t> length;
  CRC32 crc;
};

}  // namespace nocturo
