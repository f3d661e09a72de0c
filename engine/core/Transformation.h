#pragma once

namespace engine::core {

/// A placement in world coordinates: where a card sprite sits, so that another node
/// can fly a card from or to it.
class Transformation {
 public:
  constexpr Transformation() = default;
  constexpr Transformation(float worldRotation, float worldScale, float worldPositionX, float worldPositionY)
      : worldRotation_(worldRotation),
        worldScale_(worldScale),
        worldPositionX_(worldPositionX),
        worldPositionY_(worldPositionY) {}

  /// Degrees.
  constexpr float getWorldRotation() const { return worldRotation_; }
  constexpr float getWorldScale() const { return worldScale_; }
  constexpr float getWorldPositionX() const { return worldPositionX_; }
  constexpr float getWorldPositionY() const { return worldPositionY_; }

  constexpr bool operator==(const Transformation&) const = default;

 private:
  float worldRotation_ = 0.0f;
  float worldScale_ = 1.0f;
  float worldPositionX_ = 0.0f;
  float worldPositionY_ = 0.0f;
};

}  // namespace engine::core
