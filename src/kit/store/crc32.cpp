/*
 * Computes a CRC-32 byte by byte with a table built at compile time. Strings, whole streams and
 * CrcCalculatorStream all feed SlurpBlock, which carries the register from call to call, so data
 * split into blocks gives the same checksum as in one piece.
 */
#include "kit/store/crc32.h"

#include <algorithm>
#include <array>

namespace nocturo {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320;

constexpr auto kTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
    std::uint32_t entry = byte;
    // One turn per bit, lowest first: 128 is shifted down to 1 in seven turns, and the eighth
    // makes its entry the polynomial itself.
    for (int bit = 0; bit < 8; ++bit) entry = (entry >> 1) ^ (entry & 1 ? kPolynomial : 0);
    table[byte] = entry;
  }
  return table;
}();

}  // namespace

std::int32_t CRC32::GetCrc32(std::string_view bytes) {
  CRC32 crc;
  crc.SlurpBlock(bytes, 0, bytes.size());
  return crc.Crc32Result();
}

std::uint32_t CRC32::ComputeCrc32(std::uint32_t crcRegister, std::uint8_t byte) {
  return kTable[(crcRegister ^ byte) & 0xFF] ^ (crcRegister >> 8);
}

std::int32_t CRC32::GetCrc32AndCopy(std::istream& stream, std::ostream* output) {
  std::array<char, BUFFER_SIZE> buffer;
  // The last read is short and sets the fail flag, so gcount decides: 10000 bytes come as 8192,
  // 1808 and then 0.
  while (const std::streamsize count = stream.read(buffer.data(), BUFFER_SIZE).gcount()) {
    SlurpBlock({buffer.data(), buffer.size()}, 0, count);
    if (output) output->write(buffer.data(), count);
  }
  return Crc32Result();
}

void CRC32::SlurpBlock(std::string_view block, std::size_t offset, std::size_t count) {
  // Written as a subtraction, since offset + count could wrap around; the first test keeps the
  // subtraction from doing so.
  if (offset > block.size() || count > block.size() - offset) throw IndexOutOfRangeError();
  for (const std::uint8_t byte : block.substr(offset, count)) runningRegister = ComputeCrc32(runningRegister, byte);
  totalBytesRead += static_cast<std::int64_t>(count);
}

std::size_t CrcCalculatorStream::Read(std::span<char> buffer) {
  std::int64_t wanted = std::ssize(buffer);
  // With a length of 10 and 8 bytes done, a buffer of 4 gets 2.
  if (length) wanted = std::clamp<std::int64_t>(*length - Position(), 0, wanted);
  const std::size_t count = inner.rdbuf()->sgetn(buffer.data(), wanted);
  crc.SlurpBlock({buffer.data(), buffer.size()}, 0, count);
  return count;
}

void CrcCalculatorStream::Write(std::string_view bytes) {
  if (!inner.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    throw std::ios::failure("the stream cannot be written");
  // Comes after the write, so that bytes of a failed write stay out of the checksum.
  crc.SlurpBlock(bytes, 0, bytes.size());
}

std::int64_t CrcCalculatorStream::Length() const {
  if (!length) throw NotImplementedError();
  return *length;
}

}  // namespace nocturo
