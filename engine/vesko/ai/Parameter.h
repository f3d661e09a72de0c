#pragma once

#include <cstdint>
#include <optional>

#include "engine/vesko/ai/Determinization.h"
#include "mcts/Logger.h"
#include "mcts/SearchClock.h"
#include "mcts/TreeBuilder.h"

namespace engine::vesko {

/// What a search reads as the reward of a finished game.
enum class RewardModel {
  Outcome,  // `OutcomeReward`: chips for a win or loss, closeness to rounding for a tie
  StatePoints  // the state's own `getReward` (0 for every seat): for comparison only
};

/// The settings of one move's search.
struct Parameter {
  std::int64_t timeLimit = 0;  // milliseconds, the whole budget of the move
  std::uint64_t treeCount = 0;  // parallel workers
  std::uint64_t searchesPerTree = 0;  // searches each worker runs one after the other
  std::uint64_t iterationLimit = 0;  // the most iterations of one search
  mcts::Logger logger;  // passed down, never called

  RewardModel rewardModel = RewardModel::Outcome;
  /// Seeds every worker's shuffle and play-out generators, so that a search bounded by
  /// iterations repeats exactly; empty: the generators seeded from the random device.
  std::optional<std::uint64_t> seed;
  /// Told the iterations of every single search, on the worker threads.
  mcts::SearchObserver observer;

  float explorationConstant = 2.0f;
  /// Share of play-out discards chosen by the heuristic (0: uniform play-outs).
  float greedyPlayoutShare = 0.0f;
  /// An honest opponent: each search sees only what the seat to act could see (its
  /// own hand and every card shown so far) and guesses the rest afresh. False: every
  /// search sees all hands and the deck order. The table sets it from the "fair
  /// opponents" setting.
  bool fair = false;
  /// What an honest search guesses: both the other hands and the deck order. The arena
  /// guesses only one of them to measure what the other is worth; the table never does.
  GuessedPart guessed = GuessedPart::HandsAndDeck;
  /// The passes of the game so far, public to every seat: an honest guess deals no seat
  /// a copy of a card it passed on. The table collects them from the game's history.
  SeenPasses seenPasses;
  /// The clock of every search (empty: the steady clock).
  mcts::SearchClock clock;
};

/// The search of a move with `budget` milliseconds: that time limit, 4 parallel trees,
/// the budget's fourth root searches per tree (at least 1), at most 1000 iterations each.
Parameter makeParameter(std::int64_t budget);

/// The same with the tuned constants of `difficulty` (`getDifficultyProfile`): its
/// iteration cap, exploration constant and play-out policy.
Parameter makeParameter(std::int64_t budget, std::size_t difficulty);

inline constexpr std::uint64_t DefaultTreeCount = 4;
inline constexpr std::uint64_t DefaultIterationLimit = 1000;

}  // namespace engine::vesko
