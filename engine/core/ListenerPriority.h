#pragma once

#include <limits>

namespace engine::core {

// Listeners run highest priority first; equal priorities keep their registration order.
struct ListenerPriority {
  static constexpr int First = std::numeric_limits<int>::max();
  static constexpr int Normal = 0;
  static constexpr int Last = std::numeric_limits<int>::min();
};

}  // namespace engine::core
