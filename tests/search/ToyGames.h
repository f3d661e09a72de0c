#pragma once

// Small games that implement the search protocols, so the library is tested without
// the card game.

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <vector>

#include "mcts/ActionProtocol.h"
#include "mcts/StateProtocol.h"

namespace toy {

/// A move of a toy game: a number (how many to take, which branch to follow).
class Move : public mcts::ActionProtocol {
 public:
  Move() = default;
  explicit Move(int value) : value_(value) {}
  int value() const { return value_; }
  std::uint64_t hash() const { return static_cast<std::uint64_t>(value_); }
  void dump(std::ostream& out) const override { out << "MOVE " << value_; }
  bool operator==(const Move& other) const { return value_ == other.value_; }

 private:
  int value_ = -1;
};

inline std::minstd_rand& playoutGenerator() {
  thread_local std::minstd_rand generator(12345);
  return generator;
}

/// Uniform pick among the legal moves, with the calling thread's generator.
template <class State>
void applyUniform(State& state) {
  const std::vector<Move> moves = state.getActions();
  if (moves.empty()) {
    state.applyAction(Move());
    return;
  }
  std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
  state.applyAction(moves[pick(playoutGenerator())]);
}

/// Nim for two: take 1 to 3 stones, whoever takes the last stone wins. The seat to move
/// wins exactly when the pile is not a multiple of 4, by leaving a multiple of 4.
class Nim : public mcts::StateProtocol<Move> {
 public:
  explicit Nim(int stones = 7, unsigned int next = 0) : stones_(stones), next_(next) {}

  bool isTerminal() const override { return stones_ <= 0; }
  unsigned int getHostPlayerIndex() const override { return static_cast<unsigned int>(-1); }
  unsigned int getLastPlayerIndex() const override { return last_; }
  unsigned int getNextPlayerIndex() const override { return isTerminal() ? static_cast<unsigned int>(-1) : next_; }
  unsigned int getPlayerCount() const override { return 2; }
  float getReward(unsigned int seat) const override { return isTerminal() && seat == last_ ? 1.0f : 0.0f; }
  void applyRandomAction() override { applyUniform(*this); }
  Move getLastAction() const override { return lastMove_; }
  void applyAction(const Move& move) override {
    lastMove_ = move;
    if (move.value() <= 0) return;
    stones_ -= move.value();
    last_ = next_;
    next_ = 1 - next_;
  }
  std::vector<Move> getActions() const override {
    std::vector<Move> moves;
    for (int take = 1; take <= 3 && take <= stones_; ++take) moves.emplace_back(take);
    return moves;
  }
  int stones() const { return stones_; }

 private:
  int stones_;
  unsigned int next_;
  unsigned int last_ = static_cast<unsigned int>(-1);
  Move lastMove_;
};

/// A one-move game for four seats: the seat to move picks one of `branches` moves and
/// the game ends with the rewards given for that branch (or `rewards` for all).
class Fan : public mcts::StateProtocol<Move> {
 public:
  using Rewards = std::vector<float>;

  Fan(int branches, Rewards rewards) : branches_(branches), rewards_(std::move(rewards)) {}

  /// Makes `getActions` throw, to follow an error out of a search.
  void breakActions() { broken_ = true; }
  /// Seat rewards of the final state chosen by branch: reward of seat = table[branch][seat].
  void setBranchRewards(std::vector<Rewards> table) { branchRewards_ = std::move(table); }

  bool isTerminal() const override { return chosen_ >= 0; }
  unsigned int getHostPlayerIndex() const override { return static_cast<unsigned int>(-1); }
  unsigned int getLastPlayerIndex() const override { return chosen_ >= 0 ? 0u : static_cast<unsigned int>(-1); }
  unsigned int getNextPlayerIndex() const override { return chosen_ >= 0 ? static_cast<unsigned int>(-1) : 0u; }
  unsigned int getPlayerCount() const override { return static_cast<unsigned int>(rewards_.size()); }
  float getReward(unsigned int seat) const override {
    if (chosen_ >= 0 && static_cast<std::size_t>(chosen_) < branchRewards_.size()) {
      return branchRewards_[chosen_].at(seat);
    }
    return rewards_.at(seat);
  }
  void applyRandomAction() override { applyUniform(*this); }
  Move getLastAction() const override { return lastMove_; }
  void applyAction(const Move& move) override {
    lastMove_ = move;
    if (move.value() >= 0) chosen_ = move.value();
  }
  std::vector<Move> getActions() const override {
    if (broken_) throw std::runtime_error("toy_actions_broken");
    std::vector<Move> moves;
    if (chosen_ < 0) {
      for (int b = 0; b < branches_; ++b) moves.emplace_back(b);
    }
    return moves;
  }

 private:
  int branches_;
  Rewards rewards_;
  std::vector<Rewards> branchRewards_;
  int chosen_ = -1;
  bool broken_ = false;
  Move lastMove_;
};

}  // namespace toy
