#pragma once

#include "engine/core/Transformation.h"
#include "engine/core/TransformationArgumentProtocol.h"

namespace engine::core {

/// Something on the table that can tell where a thing it shows is placed.
class TransformationProtocol {
 public:
  virtual ~TransformationProtocol() = default;

  virtual Transformation getTransformation(const TransformationArgumentProtocol& argument) const = 0;
};

}  // namespace engine::core
