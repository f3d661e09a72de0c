#pragma once

#include <ostream>

namespace mcts {

// What the search needs of a move besides copying and hashing: a readable form for logs.
class ActionProtocol {
 public:
  virtual ~ActionProtocol() = default;
  virtual void dump(std::ostream& stream) const = 0;
};

}  // namespace mcts
