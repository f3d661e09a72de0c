#include "platform/reader/SceneLoaders.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/reader/SceneReader.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"

namespace platform {
namespace {

BlendFunc blendFor(const scene_file::BlendValue& value) {
  return BlendFunc{static_cast<BlendFactor>(value.source), static_cast<BlendFactor>(value.destination)};
}

// An animated sprite frame shows the frames its keyframes name; they are
// prepared now and handed to the animation manager.
void prepareAnimatedFrames(Node* node, const std::string& name, SceneReader* reader) {
  AnimationManager* manager = reader->getAnimationManager();
  if (manager == nullptr || !manager->hasAnimatedProperty(node, name)) return;
  static const bool applierInstalled = [] {
    AnimationManager::setObjectApplier([](Node* target, const std::string&, Ref* object) {
      auto* sprite = dynamic_cast<Sprite*>(target);
      auto* frame = dynamic_cast<SpriteFrame*>(object);
      if (sprite != nullptr && frame != nullptr) sprite->setSpriteFrame(frame);
    });
    return true;
  }();
  (void)applierInstalled;
  for (const auto& sequence : manager->getSequences()) {
    const auto* keyframes = manager->getKeyframes(node, sequence.id, name);
    if (keyframes == nullptr) continue;
    for (const auto& keyframe : *keyframes) {
      const auto& value = std::get<scene_file::SpriteFrameValue>(keyframe.value);
      if (SpriteFrame* frame = spriteFrameFor(value, reader)) {
        manager->setObject(node, name, value.sheet + "|" + value.frame, frame);
      }
    }
  }
}

}  // namespace

SpriteFrame* spriteFrameFor(const scene_file::SpriteFrameValue& value, SceneReader* reader) {
  if (value.frame.empty()) return nullptr;
  if (!value.sheet.empty()) {
    loadSpriteSheet(value.sheet, reader);
    return SpriteFrameCache::getInstance().getSpriteFrameByName(value.frame);
  }
  Texture2D* texture = TextureCache::getInstance().addImage(reader->pathInRoot(value.frame));
  if (texture == nullptr) {
    logWrite(LogPriority::Warn, "reader", "no image " + reader->pathInRoot(value.frame));
    return nullptr;
  }
  return SpriteFrame::create(texture);
}

void loadSpriteSheet(const std::string& sheetName, SceneReader* reader) {
  const std::string sheet = reader->pathInRoot(sheetName);
  SpriteFrameCache& cache = SpriteFrameCache::getInstance();
  if (reader->markSpriteSheetLoaded(sheet) && !cache.isSheetLoaded(sheet)) cache.addSpriteFramesWithFile(sheet);
}

SpriteLoader* SpriteLoader::create() { return autoreleased<SpriteLoader>(); }

Node* SpriteLoader::createNode(Node*, SceneReader*) { return Sprite::create(); }

void SpriteLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                               const scene_file::SpriteFrameValue& value, SceneReader* reader) {
  if (name != "spriteFrame") {
    NodeLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    return;
  }
  if (SpriteFrame* frame = spriteFrameFor(value, reader)) static_cast<Sprite*>(node)->setSpriteFrame(frame);
  prepareAnimatedFrames(node, name, reader);
}

void SpriteLoader::onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name,
                                           const std::string& value, SceneReader* reader) {
  if (name != "texture") {
    NodeLoader::onHandlePropTypeTexture(node, parent, name, value, reader);
    return;
  }
  if (Texture2D* texture = TextureCache::getInstance().addImage(reader->pathInRoot(value))) {
    static_cast<Sprite*>(node)->setTexture(texture);
  }
}

void SpriteLoader::onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name,
                                        const scene_file::FlipValue& value, SceneReader* reader) {
  if (name != "flip") {
    NodeLoader::onHandlePropTypeFlip(node, parent, name, value, reader);
    return;
  }
  static_cast<Sprite*>(node)->setFlippedX(value.x);
  static_cast<Sprite*>(node)->setFlippedY(value.y);
}

void SpriteLoader::onHandlePropTypeBlendFunction(Node* node, Node* parent, const std::string& name,
                                                 const scene_file::BlendValue& value, SceneReader* reader) {
  if (name != "blendFunction") {
    NodeLoader::onHandlePropTypeBlendFunction(node, parent, name, value, reader);
    return;
  }
  static_cast<Sprite*>(node)->setBlendFunc(blendFor(value));
}

LayerColorLoader* LayerColorLoader::create() { return autoreleased<LayerColorLoader>(); }

Node* LayerColorLoader::createNode(Node*, SceneReader*) { return LayerColor::create(); }

void LayerColorLoader::onHandlePropTypeBlendFunction(Node* node, Node* parent, const std::string& name,
                                                     const scene_file::BlendValue& value, SceneReader* reader) {
  if (name != "blendFunction") {
    NodeLoader::onHandlePropTypeBlendFunction(node, parent, name, value, reader);
    return;
  }
  static_cast<LayerColor*>(node)->setBlendFunc(blendFor(value));
}

LabelLoader* LabelLoader::create() { return autoreleased<LabelLoader>(); }

Node* LabelLoader::createNode(Node*, SceneReader*) { return Label::create(); }

void LabelLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                       SceneReader* reader) {
  if (name == "dimensions") {
    static_cast<Label*>(node)->setDimensions(value.width, value.height);
  } else {
    NodeLoader::onHandlePropTypeSize(node, parent, name, value, reader);
  }
}

void LabelLoader::onHandlePropTypeLabelledInteger(Node* node, Node* parent, const std::string& name, int value,
                                                  SceneReader* reader) {
  const int clamped = std::clamp(value, 0, 2);
  if (name == "horizontalAlignment") {
    static_cast<Label*>(node)->setHorizontalAlignment(static_cast<TextHAlignment>(clamped));
  } else if (name == "verticalAlignment") {
    static_cast<Label*>(node)->setVerticalAlignment(static_cast<TextVAlignment>(clamped));
  } else {
    NodeLoader::onHandlePropTypeLabelledInteger(node, parent, name, value, reader);
  }
}

}  // namespace platform
