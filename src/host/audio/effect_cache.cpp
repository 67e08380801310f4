/*
 * Keeps decoded effects in order of use, so that a repeated request moves its entry to the front.
 */
#include "host/audio/effect_cache.h"

#include <algorithm>

namespace nocturo {

std::shared_ptr<const Samples> EffectCache::Get(const std::filesystem::path& file) {
  if (const auto known = std::ranges::find(entries, file, &Entry::file); known != entries.end()) {
    entries.splice(entries.begin(), entries, known);
    return known->samples;
  }

  OggStream stream(file);
  const auto samples = std::make_shared<Samples>(stream.Length());
  samples->resize(stream.Read(*samples));
  entries.push_front({file, samples});
  // A new effect that alone exceeds the limit is dropped too; the caller's pointer keeps its
  // samples alive.
  for (frames += samples->size(); frames > mostFrames; entries.pop_back()) frames -= entries.back().samples->size();
  return samples;
}

}  // namespace nocturo
