/*
 * Turns one described property at a time into a setter call on a node. applyProperty goes by the
 * kind, takes the matching type out of the value, resolves positions, sizes and scales to final
 * numbers and calls the handler for that kind. The handlers here are the last stop for names a
 * more specific loader passes on: some look the name up in a table of setters, the others have
 * nothing to set on a plain node. Names without a setter end in unknownProperty, which logs and
 * lets loading go on.
 */
#include "platform/reader/NodeLoader.h"

#include "platform/base/Log.h"
#include "platform/reader/NamedSetters.h"
#include "platform/reader/PropertyResolution.h"
#include "platform/reader/SceneReader.h"
#include "platform/scene/Node.h"

namespace platform {

using scene_file::PropertyKind;

NodeLoader* NodeLoader::create() { return autoreleased<NodeLoader>(); }

// A plain node depends on neither the parent nor the reader, so both arguments are ignored.
Node* NodeLoader::createNode(Node*, SceneReader*) { return Node::create(); }

// The value must hold the type its kind stands for, otherwise std::get throws
// std::bad_variant_access. The reader must not be null, as its scale is read for every kind. Each
// context is a temporary that ends with the call, so a handler must copy what it wants to keep.
void NodeLoader::applyProperty(Node* node, Node* parent, const scene_file::PropertyDescription& property,
                               SceneReader* reader) {
  const std::string& name = property.name;
  const auto& value = property.value;
  // Without a parent the root container's size is used. The parent's size is read at this moment,
  // so it must be set before relative positions and sizes of its children are resolved.
  const Size parentSize = parent != nullptr ? parent->getContentSize() : reader->getRootContainerSize();
  const float scale = reader->getResolutionScale();
  switch (property.kind) {
    case PropertyKind::Check: onHandlePropTypeCheck({node, parent, name, std::get<bool>(value), reader}); break;
    case PropertyKind::Integer: onHandlePropTypeInteger({node, parent, name, std::get<int>(value), reader}); break;
    case PropertyKind::LabelledInteger:
      onHandlePropTypeLabelledInteger({node, parent, name, std::get<int>(value), reader});
      break;
    // Float and Degrees both carry a float but go to different handlers, so the kind counts as
    // well as the name: this class knows "rotation" as Degrees and reports it as unknown when it
    // comes as Float.
    case PropertyKind::Float: onHandlePropTypeFloat({node, parent, name, std::get<float>(value), reader}); break;
    case PropertyKind::Degrees: onHandlePropTypeDegrees({node, parent, name, std::get<float>(value), reader}); break;
    // The handler gets the number after resolution; FloatVariance below is passed on as read.
    case PropertyKind::ScaledFloat:
      onHandlePropTypeScaledFloat({node, parent, name,
                                   scene_file::resolveScaledFloat(std::get<scene_file::ScaledFloatValue>(value), scale),
                                   reader});
      break;
    case PropertyKind::FloatVariance:
      onHandlePropTypeFloatVariance({node, parent, name, std::get<scene_file::FloatVarianceValue>(value), reader});
      break;
    case PropertyKind::Byte:
      // The description holds a byte as an int and the cast keeps its low 8 bits, so the value has
      // to be within 0 to 255; 300 would arrive as 44.
      onHandlePropTypeByte({node, parent, name, std::uint8_t(std::get<int>(value)), reader});
      break;
    case PropertyKind::Colour: onHandlePropTypeColour({node, parent, name, std::get<Color3B>(value), reader}); break;
    case PropertyKind::Colour4: onHandlePropTypeColour4({node, parent, name, std::get<Color4B>(value), reader}); break;
    case PropertyKind::Point: onHandlePropTypePoint({node, parent, name, std::get<Vec2>(value), reader}); break;
    case PropertyKind::Position:
      onHandlePropTypePosition(
          {node, parent, name,
           scene_file::resolvePosition(std::get<scene_file::PositionValue>(value), parentSize, scale), reader});
      break;
    case PropertyKind::Size:
      onHandlePropTypeSize({node, parent, name,
                            scene_file::resolveSize(std::get<scene_file::SizeValue>(value), parentSize, scale),
                            reader});
      break;
    case PropertyKind::ScaleLock:
      onHandlePropTypeScaleLock(
          {node, parent, name, scene_file::resolveScale(std::get<scene_file::ScaleValue>(value), scale), reader});
      break;
    // String, Text, Font and Texture all hold a std::string; the kind alone picks the handler.
    case PropertyKind::String:
      onHandlePropTypeString({node, parent, name, std::get<std::string>(value), reader});
      break;
    case PropertyKind::Text: onHandlePropTypeText({node, parent, name, std::get<std::string>(value), reader}); break;
    case PropertyKind::Font: onHandlePropTypeFont({node, parent, name, std::get<std::string>(value), reader}); break;
    case PropertyKind::SpriteFrame:
      onHandlePropTypeSpriteFrame({node, parent, name, std::get<scene_file::SpriteFrameValue>(value), reader});
      break;
    case PropertyKind::Texture:
      onHandlePropTypeTexture({node, parent, name, std::get<std::string>(value), reader});
      break;
    case PropertyKind::Flip:
      onHandlePropTypeFlip({node, parent, name, std::get<scene_file::FlipValue>(value), reader});
      break;
    case PropertyKind::BlendFunction:
      onHandlePropTypeBlendFunction({node, parent, name, std::get<scene_file::BlendValue>(value), reader});
      break;
    case PropertyKind::Block:
    case PropertyKind::BlockControl:
    case PropertyKind::SceneFile:
      // These need the reader's resolution first; the reader calls applyBlock and friends.
      PLATFORM_ASSERT(false);
      break;
  }
}

// The node keeps the value it had. The kind is part of the message because the same name can be
// known under one kind and unknown under another.
void NodeLoader::unknownProperty(Node* node, const std::string& name, PropertyKind kind) {
  logWrite(LogPriority::Warn, "reader",
           "no loader of " + node->getDescription() + " knows the " + std::string(scene_file::propertyKindName(kind)) +
               " property \"" + name + "\"; skipped");
}

// Names are compared exactly and the first matching row is used, so another bool setter of Node
// needs only a row here.
void NodeLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  static constexpr NamedSetter<Node, bool> kSetters[] = {
      {"visible", &Node::setVisible},
      {"ignoreAnchorPointForPosition", &Node::setIgnoreAnchorPointForPosition},
      {"cascadeColorEnabled", &Node::setCascadeColorEnabled},
      {"cascadeOpacityEnabled", &Node::setCascadeOpacityEnabled}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::Check);
}

void NodeLoader::onHandlePropTypeInteger(const PropertyContext<int>& property) {
  static constexpr NamedSetter<Node, int> kSetters[] = {{"tag", &Node::setTag}, {"localZOrder", &Node::setLocalZOrder}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::Integer);
}

// Nothing on a plain node has this kind, so whatever a subclass does not handle itself ends in the
// warning.
void NodeLoader::onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) {
  unknownProperty(property.node, property.name, PropertyKind::LabelledInteger);
}

void NodeLoader::onHandlePropTypeFloat(const PropertyContext<float>& property) {
  static constexpr NamedSetter<Node, float> kSetters[] = {
      {"skewX", &Node::setSkewX}, {"skewY", &Node::setSkewY}, {"globalZOrder", &Node::setGlobalZOrder}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::Float);
}

void NodeLoader::onHandlePropTypeDegrees(const PropertyContext<float>& property) {
  static constexpr NamedSetter<Node, float> kSetters[] = {{"rotation", &Node::setRotation}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::Degrees);
}

// The value arrives already resolved, so an override must not apply the resolution scale again.
void NodeLoader::onHandlePropTypeScaledFloat(const PropertyContext<float>& property) {
  unknownProperty(property.node, property.name, PropertyKind::ScaledFloat);
}

void NodeLoader::onHandlePropTypeFloatVariance(const PropertyContext<scene_file::FloatVarianceValue>& property) {
  unknownProperty(property.node, property.name, PropertyKind::FloatVariance);
}

void NodeLoader::onHandlePropTypeByte(const PropertyContext<std::uint8_t>& property) {
  static constexpr NamedSetter<Node, std::uint8_t> kSetters[] = {{"opacity", &Node::setOpacity}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::Byte);
}

void NodeLoader::onHandlePropTypeColour(const PropertyContext<Color3B>& property) {
  // The argument type of the table has to be the setter's exact parameter type, here a const
  // reference although the context is typed on plain Color3B, or the member pointer does not
  // convert.
  static constexpr NamedSetter<Node, const Color3B&> kSetters[] = {{"color", &Node::setColor}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::Colour);
}

void NodeLoader::onHandlePropTypeColour4(const PropertyContext<Color4B>& property) {
  unknownProperty(property.node, property.name, PropertyKind::Colour4);
}

// Points reach the setter as read, unlike positions: an anchor of (0.5, 0.5) stays the same at a
// resolution scale of 2.
void NodeLoader::onHandlePropTypePoint(const PropertyContext<Vec2>& property) {
  static constexpr NamedSetter<Node, const Vec2&> kSetters[] = {{"anchorPoint", &Node::setAnchorPoint}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::Point);
}

void NodeLoader::onHandlePropTypePosition(const PropertyContext<Vec2>& property) {
  static constexpr NamedSetter<Node, const Vec2&> kSetters[] = {{"position", &Node::setPosition}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::Position);
}

// This sets the size that applyProperty later reads from the node when it resolves the node's
// children.
void NodeLoader::onHandlePropTypeSize(const PropertyContext<Size>& property) {
  static constexpr NamedSetter<Node, const Size&> kSetters[] = {{"contentSize", &Node::setContentSize}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::Size);
}

// setScale takes two numbers, which a NamedSetter row with its single argument cannot express, so
// the name is compared by hand. A value of (2, 0.5) doubles the width and halves the height.
void NodeLoader::onHandlePropTypeScaleLock(const PropertyContext<Vec2>& property) {
  if (property.name == "scale") {
    property.node->setScale(property.value.x, property.value.y);
  } else {
    unknownProperty(property.node, property.name, PropertyKind::ScaleLock);
  }
}

void NodeLoader::onHandlePropTypeString(const PropertyContext<std::string>& property) {
  // The setter takes its string by value, so the node gets a copy and the description stays
  // unchanged.
  static constexpr NamedSetter<Node, std::string> kSetters[] = {{"name", &Node::setName}};
  if (!setByName(property, kSetters)) unknownProperty(property.node, property.name, PropertyKind::String);
}

void NodeLoader::onHandlePropTypeText(const PropertyContext<std::string>& property) {
  unknownProperty(property.node, property.name, PropertyKind::Text);
}

void NodeLoader::onHandlePropTypeFont(const PropertyContext<std::string>& property) {
  unknownProperty(property.node, property.name, PropertyKind::Font);
}

void NodeLoader::onHandlePropTypeSpriteFrame(const PropertyContext<scene_file::SpriteFrameValue>& property) {
  unknownProperty(property.node, property.name, PropertyKind::SpriteFrame);
}

void NodeLoader::onHandlePropTypeTexture(const PropertyContext<std::string>& property) {
  unknownProperty(property.node, property.name, PropertyKind::Texture);
}

void NodeLoader::onHandlePropTypeFlip(const PropertyContext<scene_file::FlipValue>& property) {
  unknownProperty(property.node, property.name, PropertyKind::Flip);
}

void NodeLoader::onHandlePropTypeBlendFunction(const PropertyContext<scene_file::BlendValue>& property) {
  unknownProperty(property.node, property.name, PropertyKind::BlendFunction);
}

// Blocks do not come through applyProperty; the context already carries the resolved BlockData.
void NodeLoader::onHandlePropTypeBlock(const PropertyContext<BlockData>& property) {
  unknownProperty(property.node, property.name, PropertyKind::Block);
}

void NodeLoader::onHandlePropTypeBlockControl(const PropertyContext<BlockControlData>& property) {
  unknownProperty(property.node, property.name, PropertyKind::BlockControl);
}

// The nested root becomes a child of this node, so moving or scaling the node moves or scales the
// whole nested tree. A null value under "file" adds nothing and logs nothing here; the name is
// checked first, so any other name warns even when its value is null.
void NodeLoader::onHandlePropTypeSceneFile(const PropertyContext<Node*>& property) {
  if (property.name == "file") {
    if (property.value != nullptr) property.node->addChild(property.value);
  } else {
    unknownProperty(property.node, property.name, PropertyKind::SceneFile);
  }
}

}  // namespace platform
