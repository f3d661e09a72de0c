// Runs the searches of BM_Search1000FromFreshDeal (fresh deal, fresh tree, 1000
// iterations, one thread), as many as the argument says, outside the benchmark library,
// so an instruction counter sees nothing else:
//   valgrind --tool=callgrind search_count 20   (and 40; the difference / 20000 per iteration)

#include <cstdio>
#include <cstdlib>

#include "engine/vesko/RandomActionGenerator.h"
#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/ai/SearchTypes.h"
#include "mcts/Random.h"

int main(int argc, char** argv) {
  using namespace engine::vesko;
  const long count = argc > 1 ? std::atol(argv[1]) : 20;
  std::uint64_t deal = 1;
  unsigned long nodes = 0;
  for (long i = 0; i < count; ++i) {
    StateBuilder builder(deal++);
    State state = builder.build();
    while (state.isTerminal()) state = builder.build();
    mcts::seedThreadGenerator(static_cast<std::uint32_t>(deal));
    seedRandomActionGenerator(deal);
    SearchTree<> tree(1000, 1'000'000'000, SearchSelection(SearchExplorationConstant));
    SearchNode root = RandomizedNodeCreator().createNode(state);
    for (int k = 0; k < 1000; ++k) tree.fourSteps(root);
    nodes += root.getTotalChildrenCount();
  }
  std::printf("%ld searches, %lu nodes\n", count, nodes);
  return 0;
}
