#pragma once
// The generic interface pictures the engine's widgets start from: a stretchable
// button in two states and a stretchable panel.

#include <vector>

#include "tools/assets/CardArt.h"

namespace assets {

// Flat centre colours, so tests can check a stretched picture by its middle.
constexpr Rgba kButtonFace{46, 150, 96, 255};
constexpr Rgba kPanelFace{240, 232, 214, 255};

std::vector<NamedPicture> drawUiFrames();

}  // namespace assets
