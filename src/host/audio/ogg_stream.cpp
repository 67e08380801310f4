#include "host/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "host/file_storage.h"

namespace nocturo {

OggStream::OggStream(const std::filesystem::path& file)
    : bytes(ReadFile(file).value_or("")), decoder(std::make_unique<OggVorbis_File>()) {
  FILE* input = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
  if (!input) throw std::runtime_error(file.string() + " cannot be read");
  if (ov_open(input, decoder.get(), nullptr, 0) != 0) {
    std::fclose(input);
    throw std::runtime_error(file.string() + " is no Ogg Vorbis file");
  }
  if (ov_info(decoder.get(), -1)->rate != kSampleRate) {
    ov_clear(decoder.get());
    throw std::runtime_error(file.string() + " has the wrong sample rate");
  }
}

OggStream::~OggStream() { ov_clear(decoder.get()); }

std::size_t OggStream::Length() const { return std::max<ogg_int64_t>(ov_pcm_total(decoder.get(), -1), 0); }

std::size_t OggStream::Read(std::span<AudioFrame> frames) {
  // A long read, as of a whole effect, is a piece in itself.
  if (firstUnread == decoded.size() && frames.size() >= kPiece) return Decode(frames);
  DecodeAhead(frames.size());
  const std::size_t count = std::min(frames.size(), decoded.size() - firstUnread);
  std::copy_n(decoded.begin() + static_cast<std::ptrdiff_t>(firstUnread), count, frames.begin());
  firstUnread += count;
  return count;
}

void OggStream::DecodeAhead(std::size_t frames) {
  if (decoded.size() - firstUnread >= frames) return;
  decoded.erase(decoded.begin(), decoded.begin() + static_cast<std::ptrdiff_t>(firstUnread));
  firstUnread = 0;
  const std::size_t unread = decoded.size();
  decoded.resize(std::max(frames, unread + kPiece));
  decoded.resize(unread + Decode(std::span(decoded).subspan(unread)));
}

std::size_t OggStream::Decode(std::span<AudioFrame> frames) {
  std::size_t filled = 0;
  while (filled < frames.size()) {
    float** channels = nullptr;
    const long count = ov_read_float(decoder.get(), &channels, static_cast<int>(frames.size() - filled), nullptr);
    if (count <= 0) break;
    const float* right = channels[ov_info(decoder.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) frames[filled++] = {channels[0][i], right[i]};
  }
  return filled;
}

void OggStream::Rewind() {
  ov_pcm_seek(decoder.get(), 0);
  decoded.clear();
  firstUnread = 0;
}

}  // namespace nocturo
