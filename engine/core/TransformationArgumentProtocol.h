#pragma once

namespace engine::core {

/// Polymorphic root of the "where is it" questions asked through `TransformationProtocol`.
class TransformationArgumentProtocol {
 public:
  virtual ~TransformationArgumentProtocol() = default;
};

}  // namespace engine::core
