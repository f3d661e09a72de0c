#pragma once

#include <cstdint>

namespace engine::vesko {

// A seat's result.
enum class PlayerRanking : std::int32_t {
  None = 0,  // not finished
  Win = 1,
  Lose = 2,  // another seat won
  Tie = 3,  // the deck ran out
};

}  // namespace engine::vesko
