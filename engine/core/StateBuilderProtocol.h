#pragma once

namespace engine::core {

// Deals new games of one state type.
template <class State>
class StateBuilderProtocol {
 public:
  virtual ~StateBuilderProtocol() = default;
  virtual State build() = 0;
};

}  // namespace engine::core
