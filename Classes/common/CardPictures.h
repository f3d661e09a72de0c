#pragma once
// The card pictures exist once per language, since the fronts print the piece's name:
// tools/assets draws "classic-card-Si-2-vi.png" and "classic-card-Si-2-en.png" (the
// ending of WordedPictures.h), each language's set with its own backs and highlight in
// a sheet of its own, so a table draws every card from one texture. Code names a card
// picture by its language-neutral name, below, and shows the current language's with
// wordedFrameName or showWordedFrame.

#include <cstdint>
#include <string>
#include <vector>

namespace vesko {

// "classic-card-Si-2.png": piece 0 (soldier) to 6 (general), colour 0 to 3, face 0
// classic and 1 normal (the face setting modulo 2).
std::string cardFrontPicture(unsigned piece, unsigned colour, std::uint64_t face);
// "card-back-1.png" for back style 1.
std::string cardBackPicture(std::uint64_t style);
constexpr const char* kCardHighlightPicture = "card-hilight.png";
// Every card picture, by its language-neutral name (tests walk them).
const std::vector<std::string>& cardPictures();

}  // namespace vesko
