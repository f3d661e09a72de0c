// Plays the play-outs of BM_RandomPlayout, as many as the argument says, outside the
// benchmark library, so an instruction counter sees nothing else:
//   valgrind --tool=callgrind rules_playout_count 10000   (and 20000; the difference / 10000)

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"

int main(int argc, char** argv) {
  using namespace engine::vesko;
  const long count = argc > 1 ? std::atol(argv[1]) : 10000;
  StateBuilder builder(20240601);
  std::vector<State> deals;
  while (deals.size() < 64) {
    State state = builder.build();
    if (!state.isOver()) {
      deals.push_back(state);
    }
  }
  seedRandomActionGenerator(7);
  unsigned long moves = 0;
  for (long i = 0; i < count; ++i) {
    State state = deals[static_cast<std::size_t>(i) & 63];
    while (!state.isOver()) {
      state.applyRandomAction();
      ++moves;
    }
  }
  std::printf("%ld play-outs, %lu moves\n", count, moves);
  return 0;
}
