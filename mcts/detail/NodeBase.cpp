#include "mcts/detail/NodeBase.h"

#include <algorithm>

namespace mcts::detail {

// Recursion depth is the depth of the tree, which a search of bounded iterations keeps
// small; the counts are diagnostics, never on the search's hot path.
std::size_t NodeBase::getTotalChildrenCount() const {
  std::size_t total = 1;
  for (std::size_t i = 0, n = getChildrenCount(); i < n; ++i) total += getChild(i).getTotalChildrenCount();
  return total;
}

std::size_t NodeBase::getMaxChildrenCount() const {
  std::size_t widest = getChildrenCount();
  for (std::size_t i = 0, n = getChildrenCount(); i < n; ++i)
    widest = std::max(widest, getChild(i).getMaxChildrenCount());
  return widest;
}

}  // namespace mcts::detail
