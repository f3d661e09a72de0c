#include "tools/vesko-arena/Match.h"

#include <atomic>
#include <thread>
#include <vector>

#include "engine/vesko/StateBuilder.h"
#include "engine/vesko/ai/OutcomeReward.h"
#include "mcts/Random.h"
#include "tools/vesko-arena/SeatPlayer.h"

namespace vesko::arena {

using engine::vesko::Action;
using engine::vesko::PlayerRanking;
using engine::vesko::State;

namespace {

State deal(std::uint64_t seed, unsigned int firstSeat) {
  engine::vesko::StateBuilder builder(seed);
  if (firstSeat != 0) {
    // The builder lets the last game's winner begin.
    State last;
    last.finishByRoundingCollection(firstSeat, false);
    builder.setLastState(last);
  }
  State state = builder.build();
  state.checkDealtInstantWins();
  return state;
}

}  // namespace

std::array<SeatTally, 4> playGame(const ArenaOptions& options, std::uint64_t gameIndex) {
  const std::uint64_t gameSeed = mcts::mixSeed(options.seed, gameIndex);
  const SearchBounds bounds{options.iterationsOnly, options.rate};
  std::vector<SeatPlayer> players;
  for (unsigned int seat = 0; seat < 4; ++seat) {
    players.emplace_back(options.seats[seat], bounds, mcts::mixSeed(gameSeed, seat + 1));
  }
  std::array<SeatTally, 4> tallies;
  engine::vesko::SeenPasses seen;
  State state = deal(gameSeed, static_cast<unsigned int>(gameIndex % 4));
  // A game ends in a few hundred moves; the bound turns a rules fault into an error.
  for (int move = 0; !state.isTerminal(); ++move) {
    if (move > 100000) throw std::runtime_error("arena: game does not end");
    const unsigned int seat = state.getNextPlayerIndex();
    const std::vector<Action> actions = state.getActions();
    if (actions.empty()) throw std::runtime_error("arena: no legal move in a running game");
    const State before = state;
    if (actions.size() == 1) {
      ++tallies[seat].forcedMoves;
      state.applyAction(actions.front());
    } else {
      state.applyAction(players[seat].choose(state, actions, seen, tallies[seat]));
    }
    seen.note(before, state);
  }
  for (unsigned int seat = 0; seat < 4; ++seat) {
    SeatTally& tally = tallies[seat];
    tally.games = 1;
    switch (state.getPlayerState(seat).getRanking()) {
      case PlayerRanking::Win: tally.wins = 1; break;
      case PlayerRanking::Lose: tally.losses = 1; break;
      case PlayerRanking::Tie:
      case PlayerRanking::None: tally.ties = 1; break;
    }
    tally.chips = engine::vesko::chipsAtStakeOne(state, seat);
  }
  return tallies;
}

std::array<SeatTally, 4> playRun(const ArenaOptions& options) {
  const unsigned int jobs = static_cast<unsigned int>(std::min<std::uint64_t>(options.jobs, options.games));
  // Each job folds its games into its own totals as they end, so memory does not grow
  // with the number of games. Every figure is a sum of counts (the chips are whole
  // numbers, exact in a double), so the totals do not depend on how games were spread.
  std::vector<std::array<SeatTally, 4>> totals(jobs);
  std::atomic<std::uint64_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  auto work = [&](unsigned int job) {
    for (std::uint64_t game = next++; game < options.games && !failed; game = next++) {
      try {
        const std::array<SeatTally, 4> result = playGame(options, game);
        for (unsigned int seat = 0; seat < 4; ++seat) totals[job][seat].merge(result[seat]);
      } catch (...) {
        if (!failed.exchange(true)) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned int j = 1; j < jobs; ++j) threads.emplace_back(work, j);
  work(0);
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
  std::array<SeatTally, 4> total;
  for (const auto& job : totals) {
    for (unsigned int seat = 0; seat < 4; ++seat) total[seat].merge(job[seat]);
  }
  return total;
}

}  // namespace vesko::arena
