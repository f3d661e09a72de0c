/*
 * Builds the game's sounds from arithmetic alone and can encode them as mono MP3. Each sound
 * starts as a silent buffer of its full length, tones and noise bursts are added into it, and
 * normalising follows the mixing because the sums can pass 1. synthesiseGameSounds returns the
 * finished buffers with their file names and touches no file; writeMp3 is a separate step that
 * takes one buffer at a time. Noise seeds are fixed, so the same build repeats the same sounds.
 */
#include "tools/assets/SoundSynth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <random>

namespace assets {
namespace {

constexpr float kTau = 6.2831853f;

Samples silence(float seconds) { return Samples(static_cast<std::size_t>(seconds * kSampleRate), 0.0f); }

// Adds a sine tone with an attack/exponential-decay envelope starting at `start` seconds.
void addTone(Samples& out, float start, float seconds, float frequency, float gain, float decay = 6.0f,
             float slide = 0.0f) {
  const auto first = static_cast<std::size_t>(start * kSampleRate);
  const auto count = static_cast<std::size_t>(seconds * kSampleRate);
  float phase = 0.0f;
  // A tone that runs past the buffer is cut off here, never extending it, so the caller must size
  // the buffer first.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float attack = std::min(1.0f, t / 0.004f);
    const float envelope = attack * std::exp(-decay * t);
    // The phase is summed sample by sample so that a slide bends the pitch without jumps. The
    // slide is in Hz per second: "action.mp3" starts at 660 and reaches 660 + 900 * 0.25 = 885 Hz.
    phase += kTau * (frequency + slide * t) / kSampleRate;
    out[first + i] += gain * envelope * (std::sin(phase) + 0.25f * std::sin(2 * phase));
  }
}

// Adds band-limited noise (a simple one-pole low-pass) with a decaying envelope: card sounds.
void addNoise(Samples& out, float start, float seconds, float gain, float decay, float smoothing, std::uint32_t seed) {
  std::minstd_rand random(seed);
  std::uniform_real_distribution<float> uniform(-1.0f, 1.0f);
  const auto first = static_cast<std::size_t>(start * kSampleRate);
  const auto count = static_cast<std::size_t>(seconds * kSampleRate);
  float low = 0.0f;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // Smoothing is the share of the gap to the new random value covered per sample: 1 would leave
    // the noise unfiltered, smaller values make it duller.
    low += smoothing * (uniform(random) - low);
    const float attack = std::min(1.0f, t / 0.002f);
    out[first + i] += gain * attack * std::exp(-decay * t) * low;
  }
}

void normalise(Samples& s, float peak = 0.8f) {
  float most = 0.0f;
  for (float v : s) most = std::max(most, std::fabs(v));
  // An empty or silent buffer has no peak to divide by and stays as it is.
  if (most <= 0.0f) return;
  for (float& v : s) v *= peak / most;
}

// Twelve semitones double the frequency: 0 gives 440 Hz, 12 gives 880 and 3 about 523.
float note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, semitonesFromA4 / 12.0f); }

Samples cardFlick(float seconds, std::uint32_t seed, float pitch) {
  Samples s = silence(seconds);
  // A higher pitch brightens the noise and lets it ring longer: 1.4 gives a decay of 20 and a
  // smoothing of 0.49. The smoothing must stay at or below 1, or the filter overshoots.
  addNoise(s, 0.0f, seconds, 1.0f, 28.0f / pitch, 0.35f * pitch, seed);
  addTone(s, 0.0f, 0.05f, 180.0f * pitch, 0.4f, 60.0f);
  normalise(s, 0.7f);
  return s;
}

Samples shuffle(int flicks, float spacing, std::uint32_t seed) {
  Samples s = silence(flicks * spacing + 0.2f);
  // The gain cycles through 0.6, 0.8, 1.0, 0.7 and 0.9, and each flick has its own seed, so the
  // run does not sound like one sample repeated.
  for (int i = 0; i < flicks; ++i)
    addNoise(s, i * spacing, 0.09f, 0.6f + 0.4f * ((i * 7) % 5) / 4.0f, 40.0f, 0.45f, seed + i);
  normalise(s, 0.7f);
  return s;
}

Samples arpeggio(std::initializer_list<int> notes, float step, float tail) {
  // The last note starts at step * (count - 1) and lasts step + tail, so it ends just where the
  // buffer does.
  Samples s = silence(step * notes.size() + tail);
  int i = 0;
  for (int n : notes) addTone(s, step * i++, step + tail, note(n), 0.5f, 3.0f);
  normalise(s, 0.75f);
  return s;
}

// A gentle pentatonic loop over a soft pad; its length is a whole number of bars so it loops cleanly.
Samples backgroundMusic() {
  constexpr float beat = 0.5f;
  constexpr int bars = 8;
  Samples s = silence(bars * 4 * beat);
  const int chords[4][3] = {{-9, -5, -2}, {-14, -9, -5}, {-12, -7, -4}, {-16, -12, -9}};
  const int melody[32] = {3, 5, 7, 10, 7, 5, 3, 0,  5, 7, 10, 12, 10, 7, 5,  3,
                          0, 3, 5, 7,  5, 3, 0, -2, 3, 5, 7,  5,  3,  0, -2, 0};
  for (int bar = 0; bar < bars; ++bar) {
    for (int voice : chords[bar % 4]) addTone(s, bar * 4 * beat, 4 * beat, note(voice - 12), 0.12f, 0.6f);
  }
  // Notes last 0.8 s but start every 0.5 s, so neighbours overlap. The last one starts at 15.5 s
  // and is cut at the 16 s end.
  for (int i = 0; i < 32; ++i) addTone(s, i * beat, beat * 1.6f, note(melody[i]), 0.25f, 4.0f);
  // Fade the edges by a few milliseconds so the loop seam does not click.
  const std::size_t fade = kSampleRate / 100;
  // Both outermost samples become exactly 0, so end and start meet at the same level. The later
  // normalising only scales and keeps them at 0.
  for (std::size_t i = 0; i < fade; ++i) {
    const float k = static_cast<float>(i) / fade;
    s[i] *= k;
    s[s.size() - 1 - i] *= k;
  }
  normalise(s, 0.6f);
  return s;
}

}  // namespace

std::vector<NamedSound> synthesiseGameSounds() {
  std::vector<NamedSound> sounds;
  {
    Samples s = silence(0.25f);
    addTone(s, 0.0f, 0.25f, 660.0f, 0.6f, 14.0f, 900.0f);
    normalise(s);
    sounds.push_back({"action.mp3", std::move(s)});
  }
  {
    Samples s = silence(0.08f);
    addNoise(s, 0.0f, 0.01f, 0.8f, 300.0f, 0.9f, 11);
    addTone(s, 0.0f, 0.08f, 1800.0f, 0.5f, 70.0f);
    normalise(s, 0.7f);
    sounds.push_back({"button_click.mp3", std::move(s)});
  }
  sounds.push_back({"card_played.mp3", cardFlick(0.18f, 21, 1.0f)});
  sounds.push_back({"card_drawn.mp3", cardFlick(0.22f, 22, 1.4f)});
  sounds.push_back({"card_captured.mp3", arpeggio({3, 10}, 0.09f, 0.25f)});
  sounds.push_back({"card_shuffle.mp3", shuffle(14, 0.05f, 40)});
  sounds.push_back({"chia_bai.mp3", shuffle(5, 0.11f, 60)});
  sounds.push_back({"win.mp3", arpeggio({3, 7, 10, 15}, 0.14f, 0.6f)});
  sounds.push_back({"lose.mp3", arpeggio({10, 6, 3, -2}, 0.2f, 0.7f)});
  sounds.push_back({"background.mp3", backgroundMusic()});
  return sounds;
}

bool writeMp3(const Samples& samples, const std::string& path, int kbps) {
  lame_t lame = lame_init();
  if (!lame) return false;
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  lame_set_brate(lame, kbps);
  lame_set_quality(lame, 5);
  lame_set_write_id3tag_automatic(lame, 0);
  // The settings above take effect here, so they must all come before this call. From here on each
  // way out has to close the encoder.
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    return false;
  }
  std::vector<short> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](float v) { return static_cast<short>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); });
  // Five quarters of the sample count plus 7200 is the encoder's worst case for one call; the
  // extra 8192 bytes leave room for the flush.
  std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 8192);
  const int written = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), mp3.data(),
                                         static_cast<int>(mp3.size()));
  int total = written;
  // Zero bytes is a valid result, since the encoder may hold samples back until the flush; only a
  // negative count is an error.
  if (written >= 0) {
    const int flushed = lame_encode_flush(lame, mp3.data() + written, static_cast<int>(mp3.size()) - written);
    total = flushed >= 0 ? written + flushed : -1;
  }
  lame_close(lame);
  if (total < 0) return false;
  // The file is opened only after encoding has succeeded, so a failed encode leaves an existing
  // file untouched.
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool ok = std::fwrite(mp3.data(), 1, static_cast<std::size_t>(total), file) == static_cast<std::size_t>(total);
  // Buffered bytes may first reach the disk on closing, so a failed close counts as a failed
  // write. The file is closed even when the write fell short.
  return std::fclose(file) == 0 && ok;
}

}  // namespace assets
