/*
 * Builds the output by stepping `pitch` input frames per output frame, blending the two
 * neighbouring frames channel by channel, then applying the gain and clamping to 16 bits.
 */
#include "platform/desktop/AudioResampler.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {

std::vector<std::int16_t> resampleFrames(const std::int16_t* samples, std::size_t frames, int channels, float pitch,
                                         float gain) {
  if (frames == 0 || channels <= 0 || !(pitch > 0.0f)) return {};
  // 100 frames become 50 at pitch 2 and 200 at pitch 0.5; a very short input still yields one
  // frame.
  const auto outFrames = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor(frames / pitch)));
  std::vector<std::int16_t> out(outFrames * channels);
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double position = i * static_cast<double>(pitch);
    const auto left = std::min(static_cast<std::size_t>(position), frames - 1);
    // The last frame has no successor, so it is blended with itself.
    const std::size_t right = std::min(left + 1, frames - 1);
    const auto t = static_cast<float>(position - left);
    for (int c = 0; c < channels; ++c) {
      const float a = samples[left * channels + c], b = samples[right * channels + c];
      const float v = (a + (b - a) * t) * gain;
      out[i * channels + c] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0f, 32767.0f)));
    }
  }
  return out;
}

}  // namespace platform::desktop
