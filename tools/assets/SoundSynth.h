#pragma once
// Synthesised game sounds, encoded to MP3 with LAME.

#include <string>
#include <vector>

namespace assets {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;  // mono, -1..1

struct NamedSound {
  std::string file;  // e.g. "card_played.mp3"
  Samples samples;
};

// Every effect the game plays, plus the looping background music.
std::vector<NamedSound> synthesiseGameSounds();

// Encodes mono samples as an MP3 file; false when the encoder or the file fails.
bool writeMp3(const Samples& samples, const std::string& path, int kbps = 96);

}  // namespace assets
