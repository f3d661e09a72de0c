#pragma once
// The card pictures: two front styles for every piece and colour, two backs and the
// highlight, drawn at four times the design resolution.

#include <string>
#include <vector>

#include "tools/assets/Canvas.h"

namespace assets {

// A card is 40 x 100 design points; pictures are drawn at content scale 4.
constexpr int kContentScale = 4;
constexpr int kCardWidth = 40 * kContentScale;
constexpr int kCardHeight = 100 * kContentScale;

struct NamedPicture {
  std::string name;  // frame name, e.g. "classic-card-Si-2.png"
  Canvas picture;
};

struct CardFonts {
  std::string latinBold;  // Vietnamese names
  std::string cjk;  // the piece characters
};

// Colours of the four card colours, in colour-number order: green, red, white, yellow.
Rgba cardColour(int colour);

std::vector<NamedPicture> drawCardFrames(const CardFonts& fonts);

}  // namespace assets
