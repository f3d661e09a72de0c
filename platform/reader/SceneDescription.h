#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

// The parsed form of a scene file (docs/SCENE_FORMAT.md): plain values, no nodes.
namespace platform::scene_file {

enum class PropertyKind {
  Check,
  Integer,
  LabelledInteger,
  Float,
  Degrees,
  ScaledFloat,
  FloatVariance,
  Byte,
  Colour,
  Colour4,
  Point,
  Position,
  Size,
  ScaleLock,
  String,
  Text,
  Font,
  SpriteFrame,
  Texture,
  Flip,
  BlendFunction,
  Block,
  BlockControl,
  SceneFile,
};

// The kind's name in a scene file ("check", "scaledFloat", ...).
std::string_view propertyKindName(PropertyKind kind);
std::optional<PropertyKind> propertyKindFromName(std::string_view name);

// Who receives a member or a selector: the reader's owner, the file's root node, or nobody.
enum class Target { None, Owner, Root };

// Positions are measured from a corner of the parent, in percent of its size, or in
// design points times the reader's resolution scale.
enum class PositionType { BottomLeft, TopLeft, TopRight, BottomRight, Percent, MultiplyResolution };
enum class SizeType { Absolute, Percent, RelativeContainer, HorizontalPercent, VerticalPercent, MultiplyResolution };
enum class ScaleType { Absolute, MultiplyResolution };

struct PositionValue {
  Vec2 point;
  PositionType type = PositionType::BottomLeft;
  bool operator==(const PositionValue&) const = default;
};
struct SizeValue {
  platform::Size size;
  SizeType type = SizeType::Absolute;
  bool operator==(const SizeValue&) const = default;
};
struct ScaleValue {
  float x = 1, y = 1;
  ScaleType type = ScaleType::Absolute;
  bool operator==(const ScaleValue&) const = default;
};
struct ScaledFloatValue {
  float value = 0;
  ScaleType type = ScaleType::Absolute;
  bool operator==(const ScaledFloatValue&) const = default;
};
struct FloatVarianceValue {
  float base = 0, variance = 0;
  bool operator==(const FloatVarianceValue&) const = default;
};
struct SpriteFrameValue {
  std::string sheet;  // "" when the frame names a plain image file
  std::string frame;
  bool operator==(const SpriteFrameValue&) const = default;
};
struct FlipValue {
  bool x = false, y = false;
  bool operator==(const FlipValue&) const = default;
};
struct BlendValue {
  int source = 0, destination = 0;
  bool operator==(const BlendValue&) const = default;
};
struct BlockValue {
  std::string selector;
  Target target = Target::None;
  int controlEvents = 0;  // blockControl only: the control events that fire it
  bool operator==(const BlockValue&) const = default;
};

// bool: check; int: integer, labelledInteger, byte; float: float, degrees;
// string: string, text, font, texture, sceneFile.
using PropertyValue =
    std::variant<bool, int, float, std::string, Color3B, Color4B, Vec2, PositionValue, SizeValue, ScaleValue,
                 ScaledFloatValue, FloatVarianceValue, SpriteFrameValue, FlipValue, BlendValue, BlockValue>;

enum class Easing { Instant, Linear, EaseIn, EaseOut, EaseInOut };

struct Keyframe {
  float time = 0;
  PropertyValue value;
  Easing easing = Easing::Linear;
  float easingRate = 2;  // for EaseIn, EaseOut, EaseInOut
};

struct PropertyAnimation {
  int sequenceId = 0;
  std::vector<Keyframe> keyframes;  // in ascending time
};

struct PropertyDescription {
  std::string name;
  PropertyKind kind = PropertyKind::Check;
  PropertyValue value;
  std::vector<PropertyAnimation> animations;
};

struct NodeDescription {
  std::string className;
  std::string memberName;
  Target memberTarget = Target::None;
  std::vector<PropertyDescription> properties;
  std::vector<std::pair<std::string, Value>> customProperties;
  std::vector<NodeDescription> children;
};

struct SequenceDescription {
  int id = 0;
  std::string name;
  float duration = 0;
  int chainedId = -1;  // the sequence that follows this one, -1 for none
};

struct SceneDescription {
  int version = 1;
  std::vector<SequenceDescription> sequences;
  int autoPlaySequenceId = -1;
  NodeDescription root;
};

// Either the scene or a one-line reason, naming the place in the file
// ("/root/children/1/properties/0/value: colour needs 3 numbers from 0 to 255").
struct ParseResult {
  std::optional<SceneDescription> scene;
  std::string error;
};

inline constexpr int kSceneFormatVersion = 1;
inline constexpr char kSceneFormatName[] = "vesko-scene";
inline constexpr int kMaximumNodeDepth = 128;

ParseResult parseScene(std::string_view json);

}  // namespace platform::scene_file
