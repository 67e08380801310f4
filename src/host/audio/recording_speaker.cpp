/*
 * Stores each Play as a voice under a rising id, and lists effects by file stem as well.
 */
#include "host/audio/recording_speaker.h"

namespace nocturo {

VoiceId RecordingSpeaker::Play(const std::filesystem::path& file, Options options) {
  const std::string name = file.stem();
  if (!options.isMusic) effects.push_back(name);
  voices[++lastId] = {name, options};
  return lastId;
}

void RecordingSpeaker::SetGain(VoiceId voice, float gain) {
  // The check keeps operator[] from adding a voice for an unknown id.
  if (voices.contains(voice)) voices[voice].options.gain = gain;
}

void RecordingSpeaker::SetPaused(VoiceId voice, bool paused) {
  if (voices.contains(voice)) voices[voice].isPaused = paused;
}

std::string RecordingSpeaker::Music() const {
  std::string latest;
  // The map runs in order of id, so the music started last wins.
  for (const auto& [id, voice] : voices) {
    if (voice.options.isMusic && !voice.isPaused) latest = voice.name;
  }
  return latest;
}

}  // namespace nocturo
