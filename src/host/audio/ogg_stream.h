#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace nocturo {

// The rate at which all sounds are baked.
inline constexpr int kSampleRate = 44100;

struct AudioFrame {
  float left = 0;
  float right = 0;
};

// Decodes an Ogg Vorbis file from its start to its end. The file is held in memory, so that decoding never waits for
// the disk.
class OggStream {
 public:
  // Throws std::runtime_error for a file that cannot be played.
  explicit OggStream(const std::filesystem::path& file);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  std::size_t Length() const;
  // Fills the frames that follow those read before, and answers how many there were: fewer only at the end.
  std::size_t Read(std::span<AudioFrame> frames);

  // The next frames as the decoder holds them, a channel at a time, until the next read: at most `most`, and often
  // fewer; none only at the end. A file of one channel gives it as both.
  struct Channels {
    const float* left = nullptr;
    const float* right = nullptr;
    std::size_t count = 0;
  };
  Channels ReadChannels(std::size_t most);

 private:
  std::string bytes;
  std::unique_ptr<OggVorbis_File> decoder;
};

}  // namespace nocturo
