// Play-outs on several threads at once share only the read-only root and the random
// device; labelled for the thread-sanitizer run.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/vesko/StateBuilder.h"

namespace {

using namespace engine::vesko;

TEST(ConcurrentPlayoutTest, ThreadsPlayOutFromOneSharedStateWithoutRaces) {
  State root = StateBuilder(31).build();
  while (root.isOver()) {
    root = StateBuilder().build();
  }
  const State& shared = root;
  std::vector<int> finished(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&shared, &finished, t] {
      for (int game = 0; game < 25; ++game) {
        State state = shared;
        while (!state.isOver()) {
          state.applyRandomAction();
        }
        finished[t] += state.countFinishedPlayers() == 4 ? 1 : 0;
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (int count : finished) {
    EXPECT_EQ(count, 25);
  }
}

}  // namespace
