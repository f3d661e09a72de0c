#include "engine/vesko/Perft.h"

namespace engine::vesko {

std::uint64_t perft(const State& state, unsigned int depth) {
  if (depth == 0 || state.isOver()) {
    return 1;
  }
  std::uint64_t leaves = 0;
  bool any = false;
  state.findActions([&](const Action& action) {
    any = true;
    State next = state;
    next.applyAction(action);
    leaves += perft(next, depth - 1);
  });
  // A position without legal actions that is not over is a leaf as well.
  return any ? leaves : 1;
}

}  // namespace engine::vesko
