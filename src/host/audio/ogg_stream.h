#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace nocturo {

// The rate at which all sounds are baked.
inline constexpr int kSampleRate = 44100;

struct AudioFrame {
  float left = 0;
  float right = 0;
};

// Decodes an Ogg Vorbis file piece by piece. The file is held in memory, so that decoding never waits for the disk.
// It decodes ahead of what is read, in large pieces: the decoder's tables then stay in the caches over a piece, where
// a piece for each buffer of the sound device found them gone every time.
class OggStream {
 public:
  // Throws std::runtime_error for a file that cannot be played.
  explicit OggStream(const std::filesystem::path& file);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  std::size_t Length() const;
  // Answers how many frames it filled: none at the end.
  std::size_t Read(std::span<AudioFrame> frames);
  // Makes sure that a read of this many frames finds them decoded, unless the end comes first.
  void DecodeAhead(std::size_t frames);
  void Rewind();

 private:
  static constexpr std::size_t kPiece = 8192;  // frames, a little under a fifth of a second

  // Fills as many frames as the file still has.
  std::size_t Decode(std::span<AudioFrame> frames);

  std::string bytes;
  std::unique_ptr<OggVorbis_File> decoder;
  std::vector<AudioFrame> decoded;
  std::size_t firstUnread = 0;  // of those decoded
};

}  // namespace nocturo
