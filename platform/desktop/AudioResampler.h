#pragma once
// Pitch by resampling: an effect played at pitch p is its samples read p times faster
// (linear interpolation), so it sounds higher and lasts 1/p as long. Gains above one
// are applied here too, since the mixer's channel volume cannot amplify.

#include <cstdint>
#include <vector>

namespace platform::desktop {

// Interleaved signed 16-bit frames of `channels` samples each. Pitch must be > 0.
std::vector<std::int16_t> resampleFrames(const std::int16_t* samples, std::size_t frames, int channels, float pitch,
                                         float gain);

}  // namespace platform::desktop
