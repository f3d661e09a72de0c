#pragma once
// The card pictures: two front styles for every piece and colour, two backs and the
// highlight, drawn at four times the design resolution, once per language. The fronts
// print the piece's name, so each language has its own set, every name ending in the
// language's code ("classic-card-Si-2-en.png", "card-back-0-vi.png"); the game shows
// the set of the language on screen.

#include <string>
#include <vector>

#include "tools/assets/Canvas.h"

namespace assets {

// A card is 40 x 100 design points; pictures are drawn at content scale 4.
constexpr int kContentScale = 4;
constexpr int kCardWidth = 40 * kContentScale;
constexpr int kCardHeight = 100 * kContentScale;

struct NamedPicture {
  std::string name;  // frame name, e.g. "classic-card-Si-2-vi.png"
  Canvas picture;
};

struct CardFonts {
  std::string latinBold;  // the piece names
  std::string cjk;  // the piece characters
};

// The widths a piece's name may take: on the classic face inside the gold frame (9 px
// border, 4 px line), on the normal face inside the paper's rim, with a few pixels to
// spare each side.
constexpr int kClassicNameRoom = kCardWidth - 2 * 18;
constexpr int kNormalNameRoom = kCardWidth - 2 * 12;
// A name as a front prints it: at `size` pixels with a dark outline, or narrowed and
// then smaller as far as needed to fit `room` (English names are the longer).
Canvas drawCardName(const std::string& font, const std::string& name, int size, int room, Rgba ink);

// Colours of the four card colours, in colour-number order: green, red, white, yellow.
Rgba cardColour(int colour);

// The language codes the cards are drawn in: "vi", "en".
const std::vector<std::string>& cardLanguages();
// The name a front prints for piece 0 (soldier) to 6 (general), the words of the game's
// texts; std::invalid_argument for a language without cards.
std::string pieceName(int piece, const std::string& language);
// One language's card frames: both fronts of every piece and colour, both backs and the
// highlight.
std::vector<NamedPicture> drawCardFrames(const CardFonts& fonts, const std::string& language);

}  // namespace assets
