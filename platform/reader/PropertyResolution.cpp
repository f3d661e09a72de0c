/*
 * Turns positions, sizes and scales as written in a scene file into plain numbers, according to
 * the type stored beside each value. The parent's size counts for the corner, percent and
 * container types, the resolution scale for MultiplyResolution alone.
 */
#include "platform/reader/PropertyResolution.h"

namespace platform::scene_file {

Vec2 resolvePosition(const PositionValue& value, const platform::Size& parent, float resolutionScale) {
  const Vec2 p = value.point;
  switch (value.type) {
    case PositionType::BottomLeft: return p;
    // Measured down from the top edge: in a parent 320 high, (10, 20) becomes (10, 300).
    case PositionType::TopLeft: return {p.x, parent.height - p.y};
    case PositionType::TopRight: return {parent.width - p.x, parent.height - p.y};
    case PositionType::BottomRight: return {parent.width - p.x, p.y};
    case PositionType::Percent: return {parent.width * p.x / 100.0f, parent.height * p.y / 100.0f};
    case PositionType::MultiplyResolution: return p * resolutionScale;
  }
  return p;
}

platform::Size resolveSize(const SizeValue& value, const platform::Size& parent, float resolutionScale) {
  const platform::Size s = value.size;
  switch (value.type) {
    case SizeType::Absolute: return s;
    case SizeType::Percent: return {parent.width * s.width / 100.0f, parent.height * s.height / 100.0f};
    // The value is what the parent's size is reduced by: 20 in a parent 480 wide gives 460.
    case SizeType::RelativeContainer: return {parent.width - s.width, parent.height - s.height};
    case SizeType::HorizontalPercent: return {parent.width * s.width / 100.0f, s.height};
    case SizeType::VerticalPercent: return {s.width, parent.height * s.height / 100.0f};
    case SizeType::MultiplyResolution: return s * resolutionScale;
  }
  // Reached just for a type outside the enumeration; the size is then taken as absolute.
  return s;
}

Vec2 resolveScale(const ScaleValue& value, float resolutionScale) {
  const float factor = value.type == ScaleType::MultiplyResolution ? resolutionScale : 1.0f;
  return {value.x * factor, value.y * factor};
}

float resolveScaledFloat(const ScaledFloatValue& value, float resolutionScale) {
  return value.type == ScaleType::MultiplyResolution ? value.value * resolutionScale : value.value;
}

}  // namespace platform::scene_file
