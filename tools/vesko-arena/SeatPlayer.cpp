/*
 * Chooses one seat's moves by its policy: at random, greedily or by a tree search. Only a search
 * adds to the tally, with its think time and iteration counts. Random picks and searches draw on
 * seeds derived from the seat's own seed.
 */
#include "tools/vesko-arena/SeatPlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/vesko/CaptureRules.h"
#include "engine/vesko/ai/CreateAi.h"
#include "engine/vesko/ai/Difficulty.h"
#include "engine/vesko/ai/Heuristic.h"
#include "engine/vesko/ai/Parameter.h"
#include "mcts/Random.h"

namespace vesko::arena {

using engine::vesko::Action;
using engine::vesko::State;

SeatPlayer::SeatPlayer(const SeatPolicy& policy, const SearchBounds& bounds, std::uint64_t seed)
    : policy_(policy), bounds_(bounds), seed_(seed), generator_(mcts::mixSeed(seed, 0)) {}

Action SeatPlayer::choose(const State& state, const std::vector<Action>& actions, const engine::vesko::SeenPasses& seen,
                          SeatTally& tally) {
  // Counted before choosing, for every policy, so that each decision mixes a different number into
  // its search seed.
  ++decisions_;
  switch (policy_.kind) {
    case SeatPolicy::Kind::Random: {
      // Needs at least one action, as size() - 1 would wrap round on an empty list; playGame
      // checks this first.
      std::uniform_int_distribution<std::size_t> pick(0, actions.size() - 1);
      return actions[pick(generator_)];
    }
    case SeatPolicy::Kind::Greedy: return engine::vesko::chooseGreedyAction(state);
    case SeatPolicy::Kind::Mcts: return chooseBySearch(state, actions, seen, tally);
  }
  return actions.front();
}

Action SeatPlayer::chooseBySearch(const State& state, const std::vector<Action>& actions,
                                  const engine::vesko::SeenPasses& seen, SeatTally& tally) {
  const engine::vesko::TurnKind kind = engine::vesko::getTurnKind(state);
  // A capture is answered at once at the table, without a search.
  if (kind == engine::vesko::TurnKind::Capture) return actions.front();
  const std::int64_t budget =
      std::min(engine::vesko::getDifficultyBudget(policy_.difficulty), engine::vesko::getTurnPace(kind));
  engine::vesko::Parameter parameter = engine::vesko::makeParameter(budget, policy_.difficulty);
  // Kept before the limit below may be lowered, so that capped searches are counted against the
  // difficulty's own cap.
  const std::uint64_t cap = parameter.iterationLimit;
  if (bounds_.iterationsOnly) {
    // Each search gets the iterations its time limit would buy at the reference rate
    // (within the difficulty's cap), and a clock it never reaches.
    const double perSearch =
        static_cast<double>(parameter.timeLimit / static_cast<std::int64_t>(parameter.searchesPerTree));
    // With 1000 ms shared by 4 searches at rate 20, each gets 250 x 20 = 5000 iterations, or 3000
    // if that is the cap. The time limit must be read before it is replaced below.
    parameter.iterationLimit =
        std::clamp<std::uint64_t>(static_cast<std::uint64_t>(std::floor(perSearch * bounds_.rate)), 1, cap);
    parameter.timeLimit = 1'000'000'000LL * static_cast<std::int64_t>(parameter.searchesPerTree);
  }
  if (policy_.zeroReward) parameter.rewardModel = engine::vesko::RewardModel::StatePoints;
  parameter.fair = policy_.fair;
  parameter.guessed = policy_.guessed;
  parameter.seenPasses = seen;
  parameter.seed = mcts::mixSeed(seed_, decisions_);
  // Atomic because the observer may run on other threads while this one waits. It holds references
  // to these counters, which are declared before ai and so outlive it.
  std::atomic<std::uint64_t> searches{0}, iterations{0}, capped{0};
  parameter.observer = [&](std::uint64_t ran, std::uint64_t) {
    ++searches;
    iterations += ran;
    if (ran >= cap) ++capped;
  };

  auto ai = engine::vesko::createAi(parameter);
  const auto start = std::chrono::steady_clock::now();
  // Returns before the move is ready, hence the polling; the measured time can include up to one
  // sleep after the search ends.
  ai.computeMove(state);
  while (ai.isComputing()) std::this_thread::sleep_for(std::chrono::microseconds(100));
  const auto move = ai.getComputedMove();
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

  tally.thinkMilliseconds.add(milliseconds);
  tally.searches += searches.load();
  tally.iterations += iterations.load();
  tally.cappedSearches += capped.load();
  return *move;
}

}  // namespace vesko::arena
