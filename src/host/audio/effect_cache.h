#pragma once

#include <list>
#include <memory>
#include <vector>

#include "host/audio/ogg_stream.h"

namespace nocturo {

using Samples = std::vector<AudioFrame>;

// Decodes an effect when it is first asked for, and keeps those that were used last.
class EffectCache {
 public:
  explicit EffectCache(std::size_t mostFrames) : mostFrames(mostFrames) {}

  // Throws std::runtime_error for a file that cannot be played.
  std::shared_ptr<const Samples> Get(const std::filesystem::path& file);

 private:
  struct Entry {
    std::filesystem::path file;
    std::shared_ptr<const Samples> samples;
  };

  std::list<Entry> entries;  // the most recently used first
  std::size_t frames = 0;
  std::size_t mostFrames;
};

}  // namespace nocturo
