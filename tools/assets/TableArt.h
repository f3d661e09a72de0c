#pragma once
// The pictures of the game table around the cards: the twenty opponent portraits and
// the user's four, the end-of-game badges, the combination and pass pictures, the
// avatar border and plates, the seat markers and the table's buttons and icons.

#include <string>
#include <vector>

#include "tools/assets/CardArt.h"

namespace assets {

// Flat colours tests can look for in a drawn table.
constexpr Rgba kWinBadgeFace{214, 40, 40, 255};
constexpr Rgba kPlayButtonFace{46, 150, 96, 255};

// Opponent portraits "avatar-1.jpg" ... "avatar-20.jpg" (profile order), the user's
// "user-avatar-0.png" ... "user-avatar-3.png", and every other table frame.
std::vector<NamedPicture> drawTableFrames(const std::string& boldFont);

}  // namespace assets
