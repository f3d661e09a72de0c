#pragma once

#include <cstdint>
#include <utility>

namespace engine::vesko {

// The class of a claim on the table card.
enum class CaptureType : std::int32_t {
  None = 0,
  Odd = 1,  // Pair, ChowTST, ChowXPM, ChowChot, QuadChot
  Round = 2,  // Kong, Pong
};

// The pending claim: (seat, kind), seat -1 when there is none.
using CapturedData = std::pair<int, CaptureType>;

}  // namespace engine::vesko
