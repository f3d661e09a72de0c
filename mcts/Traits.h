#pragma once

#include <type_traits>
#include <utility>

namespace mcts {

/// The action type of a state type: what its `getLastAction` returns.
template <class State>
using ActionOf = std::remove_cvref_t<decltype(std::declval<const State&>().getLastAction())>;

/// The most seats a final state may report rewards for; fixed so that back-propagation
/// works on the stack.
inline constexpr unsigned int MaxPlayerCount = 8;

}  // namespace mcts
