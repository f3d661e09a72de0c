#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace mcts::parallel {

/// The vote of several searches: the action proposed most often wins.
template <class Action>
class MajorSelection {
 public:
  using HashFunction = std::function<std::size_t(const Action&)>;
  using EqualFunction = std::function<bool(const Action&, const Action&)>;

  MajorSelection() = default;
  MajorSelection(HashFunction hash, EqualFunction equal) : hash_(std::move(hash)), equal_(std::move(equal)) {}

  /// The most frequent action, the one met first in the count table among equals;
  /// returned as the first element of `actions` equal to it.
  const Action& choose(const std::vector<Action>& actions) const {
    if (actions.empty()) throw std::invalid_argument("major_selection_empty");
    struct Hash {
      const HashFunction* function;
      std::size_t operator()(const Action& action) const { return (*function)(action); }
    };
    struct Equal {
      const EqualFunction* function;
      bool operator()(const Action& a, const Action& b) const { return (*function)(a, b); }
    };
    std::unordered_map<Action, std::size_t, Hash, Equal> counts(actions.size(), Hash{&hash_}, Equal{&equal_});
    for (const Action& action : actions) ++counts[action];
    const Action* winner = nullptr;
    std::size_t bestCount = 0;
    for (const auto& [action, count] : counts) {
      if (count > bestCount) {
        winner = &action;
        bestCount = count;
      }
    }
    for (const Action& action : actions) {
      if (equal_(action, *winner)) return action;
    }
    return actions.front();
  }

  const HashFunction& getHashFunction() const { return hash_; }
  const EqualFunction& getEqualFunction() const { return equal_; }
  void setHashFunction(HashFunction hash) { hash_ = std::move(hash); }
  void setEqualFunction(EqualFunction equal) { equal_ = std::move(equal); }

 private:
  HashFunction hash_;
  EqualFunction equal_;
};

}  // namespace mcts::parallel
