/*
 * Builds the language-neutral picture names of the cards from small numbers, and lists them all
 * for callers that walk the set.
 */
#include "Classes/common/CardPictures.h"

namespace vesko {
namespace {

const char* const kPieceCodes[7] = {"C", "M", "P", "X", "T", "Si", "S"};
const char* const kFacePrefixes[2] = {"classic-card-", "normal-card-"};

}  // namespace

std::string cardFrontPicture(unsigned piece, unsigned colour, std::uint64_t face) {
  // Out-of-range numbers wrap instead of overrunning the tables: piece 9, colour 6, face 3 becomes
  // 2, 2, 1 and gives "normal-card-P-2.png".
  return std::string(kFacePrefixes[face % 2]) + kPieceCodes[piece % 7] + "-" + std::to_string(colour % 4) + ".png";
}

std::string cardBackPicture(std::uint64_t style) { return "card-back-" + std::to_string(style) + ".png"; }

const std::vector<std::string>& cardPictures() {
  // Built on the first call and then shared: 7 * 4 * 2 = 56 fronts, two backs and the highlight,
  // 59 names.
  static const std::vector<std::string> pictures = [] {
    std::vector<std::string> all;
    for (unsigned piece = 0; piece < 7; ++piece)
      for (unsigned colour = 0; colour < 4; ++colour)
        for (std::uint64_t face = 0; face < 2; ++face) all.push_back(cardFrontPicture(piece, colour, face));
    all.push_back(cardBackPicture(0));
    all.push_back(cardBackPicture(1));
    all.push_back(kCardHighlightPicture);
    return all;
  }();
  return pictures;
}

}  // namespace vesko
