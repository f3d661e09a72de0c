#include "platform/reader/NodeLoader.h"

#include "platform/base/Log.h"
#include "platform/reader/PropertyResolution.h"
#include "platform/reader/SceneReader.h"
#include "platform/scene/Node.h"

namespace platform {

using scene_file::PropertyKind;

NodeLoader* NodeLoader::create() { return autoreleased<NodeLoader>(); }

Node* NodeLoader::createNode(Node*, SceneReader*) { return Node::create(); }

void NodeLoader::applyProperty(Node* node, Node* parent, const scene_file::PropertyDescription& property,
                               SceneReader* reader) {
  const std::string& name = property.name;
  const auto& value = property.value;
  const Size parentSize = parent != nullptr ? parent->getContentSize() : reader->getRootContainerSize();
  const float scale = reader->getResolutionScale();
  switch (property.kind) {
    case PropertyKind::Check: onHandlePropTypeCheck(node, parent, name, std::get<bool>(value), reader); break;
    case PropertyKind::Integer: onHandlePropTypeInteger(node, parent, name, std::get<int>(value), reader); break;
    case PropertyKind::LabelledInteger:
      onHandlePropTypeLabelledInteger(node, parent, name, std::get<int>(value), reader);
      break;
    case PropertyKind::Float: onHandlePropTypeFloat(node, parent, name, std::get<float>(value), reader); break;
    case PropertyKind::Degrees: onHandlePropTypeDegrees(node, parent, name, std::get<float>(value), reader); break;
    case PropertyKind::ScaledFloat:
      onHandlePropTypeScaledFloat(node, parent, name,
                                  scene_file::resolveScaledFloat(std::get<scene_file::ScaledFloatValue>(value), scale),
                                  reader);
      break;
    case PropertyKind::FloatVariance:
      onHandlePropTypeFloatVariance(node, parent, name, std::get<scene_file::FloatVarianceValue>(value), reader);
      break;
    case PropertyKind::Byte:
      onHandlePropTypeByte(node, parent, name, std::uint8_t(std::get<int>(value)), reader);
      break;
    case PropertyKind::Colour: onHandlePropTypeColour(node, parent, name, std::get<Color3B>(value), reader); break;
    case PropertyKind::Colour4: onHandlePropTypeColour4(node, parent, name, std::get<Color4B>(value), reader); break;
    case PropertyKind::Point: onHandlePropTypePoint(node, parent, name, std::get<Vec2>(value), reader); break;
    case PropertyKind::Position:
      onHandlePropTypePosition(
          node, parent, name,
          scene_file::resolvePosition(std::get<scene_file::PositionValue>(value), parentSize, scale), reader);
      break;
    case PropertyKind::Size:
      onHandlePropTypeSize(node, parent, name,
                           scene_file::resolveSize(std::get<scene_file::SizeValue>(value), parentSize, scale), reader);
      break;
    case PropertyKind::ScaleLock:
      onHandlePropTypeScaleLock(node, parent, name,
                                scene_file::resolveScale(std::get<scene_file::ScaleValue>(value), scale), reader);
      break;
    case PropertyKind::String:
      onHandlePropTypeString(node, parent, name, std::get<std::string>(value), reader);
      break;
    case PropertyKind::Text: onHandlePropTypeText(node, parent, name, std::get<std::string>(value), reader); break;
    case PropertyKind::Font: onHandlePropTypeFont(node, parent, name, std::get<std::string>(value), reader); break;
    case PropertyKind::SpriteFrame:
      onHandlePropTypeSpriteFrame(node, parent, name, std::get<scene_file::SpriteFrameValue>(value), reader);
      break;
    case PropertyKind::Texture:
      onHandlePropTypeTexture(node, parent, name, std::get<std::string>(value), reader);
      break;
    case PropertyKind::Flip:
      onHandlePropTypeFlip(node, parent, name, std::get<scene_file::FlipValue>(value), reader);
      break;
    case PropertyKind::BlendFunction:
      onHandlePropTypeBlendFunction(node, parent, name, std::get<scene_file::BlendValue>(value), reader);
      break;
    case PropertyKind::Block:
    case PropertyKind::BlockControl:
    case PropertyKind::SceneFile:
      // These need the reader's resolution first; the reader calls applyBlock and friends.
      PLATFORM_ASSERT(false);
      break;
  }
}

void NodeLoader::unknownProperty(Node* node, const std::string& name, PropertyKind kind) {
  logWrite(LogPriority::Warn, "reader",
           "no loader of " + node->getDescription() + " knows the " + std::string(scene_file::propertyKindName(kind)) +
               " property \"" + name + "\"; skipped");
}

void NodeLoader::onHandlePropTypeCheck(Node* node, Node*, const std::string& name, bool value, SceneReader*) {
  if (name == "visible") {
    node->setVisible(value);
  } else if (name == "ignoreAnchorPointForPosition") {
    node->setIgnoreAnchorPointForPosition(value);
  } else if (name == "cascadeColorEnabled") {
    node->setCascadeColorEnabled(value);
  } else if (name == "cascadeOpacityEnabled") {
    node->setCascadeOpacityEnabled(value);
  } else {
    unknownProperty(node, name, PropertyKind::Check);
  }
}

void NodeLoader::onHandlePropTypeInteger(Node* node, Node*, const std::string& name, int value, SceneReader*) {
  if (name == "tag") {
    node->setTag(value);
  } else if (name == "localZOrder") {
    node->setLocalZOrder(value);
  } else {
    unknownProperty(node, name, PropertyKind::Integer);
  }
}

void NodeLoader::onHandlePropTypeLabelledInteger(Node* node, Node*, const std::string& name, int, SceneReader*) {
  unknownProperty(node, name, PropertyKind::LabelledInteger);
}

void NodeLoader::onHandlePropTypeFloat(Node* node, Node*, const std::string& name, float value, SceneReader*) {
  if (name == "skewX") {
    node->setSkewX(value);
  } else if (name == "skewY") {
    node->setSkewY(value);
  } else if (name == "globalZOrder") {
    node->setGlobalZOrder(value);
  } else {
    unknownProperty(node, name, PropertyKind::Float);
  }
}

void NodeLoader::onHandlePropTypeDegrees(Node* node, Node*, const std::string& name, float value, SceneReader*) {
  if (name == "rotation") {
    node->setRotation(value);
  } else {
    unknownProperty(node, name, PropertyKind::Degrees);
  }
}

void NodeLoader::onHandlePropTypeScaledFloat(Node* node, Node*, const std::string& name, float, SceneReader*) {
  unknownProperty(node, name, PropertyKind::ScaledFloat);
}

void NodeLoader::onHandlePropTypeFloatVariance(Node* node, Node*, const std::string& name,
                                               const scene_file::FloatVarianceValue&, SceneReader*) {
  unknownProperty(node, name, PropertyKind::FloatVariance);
}

void NodeLoader::onHandlePropTypeByte(Node* node, Node*, const std::string& name, std::uint8_t value, SceneReader*) {
  if (name == "opacity") {
    node->setOpacity(value);
  } else {
    unknownProperty(node, name, PropertyKind::Byte);
  }
}

void NodeLoader::onHandlePropTypeColour(Node* node, Node*, const std::string& name, const Color3B& value,
                                        SceneReader*) {
  if (name == "color") {
    node->setColor(value);
  } else {
    unknownProperty(node, name, PropertyKind::Colour);
  }
}

void NodeLoader::onHandlePropTypeColour4(Node* node, Node*, const std::string& name, const Color4B&, SceneReader*) {
  unknownProperty(node, name, PropertyKind::Colour4);
}

void NodeLoader::onHandlePropTypePoint(Node* node, Node*, const std::string& name, const Vec2& value, SceneReader*) {
  if (name == "anchorPoint") {
    node->setAnchorPoint(value);
  } else {
    unknownProperty(node, name, PropertyKind::Point);
  }
}

void NodeLoader::onHandlePropTypePosition(Node* node, Node*, const std::string& name, const Vec2& value,
                                          SceneReader*) {
  if (name == "position") {
    node->setPosition(value);
  } else {
    unknownProperty(node, name, PropertyKind::Position);
  }
}

void NodeLoader::onHandlePropTypeSize(Node* node, Node*, const std::string& name, const Size& value, SceneReader*) {
  if (name == "contentSize") {
    node->setContentSize(value);
  } else {
    unknownProperty(node, name, PropertyKind::Size);
  }
}

void NodeLoader::onHandlePropTypeScaleLock(Node* node, Node*, const std::string& name, const Vec2& value,
                                           SceneReader*) {
  if (name == "scale") {
    node->setScale(value.x, value.y);
  } else {
    unknownProperty(node, name, PropertyKind::ScaleLock);
  }
}

void NodeLoader::onHandlePropTypeString(Node* node, Node*, const std::string& name, const std::string& value,
                                        SceneReader*) {
  if (name == "name") {
    node->setName(value);
  } else {
    unknownProperty(node, name, PropertyKind::String);
  }
}

void NodeLoader::onHandlePropTypeText(Node* node, Node*, const std::string& name, const std::string&, SceneReader*) {
  unknownProperty(node, name, PropertyKind::Text);
}

void NodeLoader::onHandlePropTypeFont(Node* node, Node*, const std::string& name, const std::string&, SceneReader*) {
  unknownProperty(node, name, PropertyKind::Font);
}

void NodeLoader::onHandlePropTypeSpriteFrame(Node* node, Node*, const std::string& name,
                                             const scene_file::SpriteFrameValue&, SceneReader*) {
  unknownProperty(node, name, PropertyKind::SpriteFrame);
}

void NodeLoader::onHandlePropTypeTexture(Node* node, Node*, const std::string& name, const std::string&,
                                         SceneReader*) {
  unknownProperty(node, name, PropertyKind::Texture);
}

void NodeLoader::onHandlePropTypeFlip(Node* node, Node*, const std::string& name, const scene_file::FlipValue&,
                                      SceneReader*) {
  unknownProperty(node, name, PropertyKind::Flip);
}

void NodeLoader::onHandlePropTypeBlendFunction(Node* node, Node*, const std::string& name,
                                               const scene_file::BlendValue&, SceneReader*) {
  unknownProperty(node, name, PropertyKind::BlendFunction);
}

void NodeLoader::onHandlePropTypeBlock(Node* node, Node*, const std::string& name, const BlockData&, SceneReader*) {
  unknownProperty(node, name, PropertyKind::Block);
}

void NodeLoader::onHandlePropTypeBlockControl(Node* node, Node*, const std::string& name, const BlockControlData&,
                                              SceneReader*) {
  unknownProperty(node, name, PropertyKind::BlockControl);
}

void NodeLoader::onHandlePropTypeSceneFile(Node* node, Node*, const std::string& name, Node* fileRoot, SceneReader*) {
  if (name == "file") {
    if (fileRoot != nullptr) node->addChild(fileRoot);
  } else {
    unknownProperty(node, name, PropertyKind::SceneFile);
  }
}

}  // namespace platform
