#pragma once

#include <functional>
#include <string>

namespace mcts {

/// A sink for diagnostic lines of a search. The searches pass it along and never call it.
using Logger = std::function<void(const std::string&)>;

}  // namespace mcts
