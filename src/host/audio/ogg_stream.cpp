/*
 * Decodes through vorbisfile from a copy of the file in memory. Read interleaves the separate
 * channels that ReadChannels hands out.
 */
#include "host/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "host/file_storage.h"

namespace nocturo {

OggStream::OggStream(const std::filesystem::path& file)
    : bytes(ReadFile(file).value_or("")), decoder(std::make_unique<OggVorbis_File>()) {
  // The input reads from bytes itself, which must therefore stay unchanged until ov_clear. An
  // empty file fails like an unreadable one.
  FILE* input = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
  if (!input) throw std::runtime_error(file.string() + " cannot be read");
  if (ov_open(input, decoder.get(), nullptr, 0) != 0) {
    // After a failed ov_open the input is still ours to close; after a successful one ov_clear
    // closes it.
    std::fclose(input);
    throw std::runtime_error(file.string() + " is no Ogg Vorbis file");
  }
  if (ov_info(decoder.get(), -1)->rate != kSampleRate) {
    // The destructor does not run when the constructor throws.
    ov_clear(decoder.get());
    throw std::runtime_error(file.string() + " has the wrong sample rate");
  }
}

OggStream::~OggStream() { ov_clear(decoder.get()); }

// vorbisfile reports failure as a negative number, which becomes a length of 0.
std::size_t OggStream::Length() const { return std::max<ogg_int64_t>(ov_pcm_total(decoder.get(), -1), 0); }

std::size_t OggStream::Read(std::span<AudioFrame> frames) {
  std::size_t filled = 0;
  while (filled < frames.size()) {
    const Channels read = ReadChannels(frames.size() - filled);
    if (read.count == 0) break;
    for (std::size_t i = 0; i < read.count; ++i) frames[filled++] = {read.left[i], read.right[i]};
  }
  return filled;
}

OggStream::Channels OggStream::ReadChannels(std::size_t most) {
  float** channels = nullptr;
  // vorbisfile counts in int, so a larger request is cut down.
  const int asked = static_cast<int>(std::min<std::size_t>(most, std::numeric_limits<int>::max()));
  const long count = asked > 0 ? ov_read_float(decoder.get(), &channels, asked, nullptr) : 0;
  if (count <= 0) return {};
  return {channels[0], channels[ov_info(decoder.get(), -1)->channels > 1 ? 1 : 0], static_cast<std::size_t>(count)};
}

}  // namespace nocturo
