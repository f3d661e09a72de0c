#pragma once
// The generic interface pictures the engine's widgets start from: a stretchable
// button in two states and a stretchable panel.

#include <cstdint>
#include <vector>

#include "tools/assets/CardArt.h"

namespace assets {

// Flat centre colours, so tests can check a stretched picture by its middle.
constexpr Rgba kButtonFace{46, 150, 96, 255};
constexpr Rgba kPanelFace{240, 232, 214, 255};

std::vector<NamedPicture> drawUiFrames();

// A button of `face` in a `rim`, with a white shine band of strength `shine` near the
// top: 50 x 22 points, whose 12-point corners stay sharp when the middle stretches.
Canvas drawStretchableButton(Rgba face, Rgba rim, std::uint8_t shine);

}  // namespace assets
