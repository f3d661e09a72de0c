#pragma once

#include <cmath>

namespace mcts::normalizer {

/// Squashes a reward margin into (0, 1): 0.5 for a tie with the best opponent, towards 1
/// for a large lead. x / (|x| + 1) is a cheap sigmoid that needs no exponential.
struct ApproxSigmoid {
  float operator()(float margin) const { return (margin / (std::fabs(margin) + 1.0f) + 1.0f) * 0.5f; }
};

}  // namespace mcts::normalizer
