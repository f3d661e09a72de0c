#pragma once

#include "platform/reader/SceneDescription.h"

// The arithmetic that turns a scene file's relative values into points.
namespace platform::scene_file {

Vec2 resolvePosition(const PositionValue& value, const platform::Size& parentSize, float resolutionScale);
platform::Size resolveSize(const SizeValue& value, const platform::Size& parentSize, float resolutionScale);
Vec2 resolveScale(const ScaleValue& value, float resolutionScale);
float resolveScaledFloat(const ScaledFloatValue& value, float resolutionScale);

}  // namespace platform::scene_file
