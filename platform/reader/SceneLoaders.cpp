/*
 * Builds sprites, colour layers and labels from scene-file properties. A handler compares the
 * property's name, casts the node to the type that its loader's createNode made, and passes names
 * it does not know to NodeLoader. The casts are not checked at run time, so a loader must be given
 * nodes of its own making. Sprite frames go through spriteFrameFor, which serves both the resting
 * value and the keyframes and draws on the shared frame and texture caches.
 */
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

// "blendFunction" on a node class with setBlendFunc; false for another name.
template <class Target>
bool setBlendFunction(const PropertyContext<scene_file::BlendValue>& property) {
  // Returning before the node is touched lets the caller pass another name on to its base.
  if (property.name != "blendFunction") return false;
  const scene_file::BlendValue& value = property.value;
  static_cast<Target*>(property.node)
      ->setBlendFunc(BlendFunc{static_cast<BlendFactor>(value.source), static_cast<BlendFactor>(value.destination)});
  return true;
}

// An animated sprite frame shows the frames its keyframes name; they are
// prepared now and handed to the animation manager.
void prepareAnimatedFrames(Node* node, const std::string& name, SceneReader* reader) {
  AnimationManager* manager = reader->getAnimationManager();
  if (manager == nullptr || !manager->hasAnimatedProperty(node, name)) return;
  // The applier is set on the class rather than on one manager, so the local static installs it
  // once, at the first animated frame. A target that is not a Sprite, or an object that is not a
  // SpriteFrame, is left alone.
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
      // std::get would throw on another alternative; the parser reads a keyframe's value with its
      // property's kind, so a spriteFrame property has sprite-frame values here.
      const auto& value = std::get<scene_file::SpriteFrameValue>(keyframe.value);
      if (SpriteFrame* frame = spriteFrameFor(value, reader)) {
        // The key joins both names, so equal frame names in two sheets stay apart: "hero.plist"
        // and "run1.png" give "hero.plist|run1.png", a plain image gives "|run1.png".
        manager->setObject(node, name, value.sheet + "|" + value.frame, frame);
      }
    }
  }
}

}  // namespace

SpriteFrame* spriteFrameFor(const scene_file::SpriteFrameValue& value, SceneReader* reader) {
  // An empty frame name means no frame and ends here, before a cache is asked.
  if (value.frame.empty()) return nullptr;
  if (!value.sheet.empty()) {
    loadSpriteSheet(value.sheet, reader);
    // The sheet is needed just to get its frames loaded; the lookup goes by frame name alone.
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
  // The mark comes first so that it is set even when the cache already holds the sheet; later
  // calls by this reader stop there without asking the cache.
  if (reader->markSpriteSheetLoaded(sheet) && !cache.isSheetLoaded(sheet)) cache.addSpriteFramesWithFile(sheet);
}

SpriteLoader* SpriteLoader::create() { return autoreleased<SpriteLoader>(); }

Node* SpriteLoader::createNode(Node*, SceneReader*) { return Sprite::create(); }

void SpriteLoader::onHandlePropTypeSpriteFrame(const PropertyContext<scene_file::SpriteFrameValue>& property) {
  if (property.name != "spriteFrame") {
    NodeLoader::onHandlePropTypeSpriteFrame(property);
    return;
  }
  // A frame that cannot be found leaves the sprite as it is; the keyframes are still prepared.
  if (SpriteFrame* frame = spriteFrameFor(property.value, property.reader))
    static_cast<Sprite*>(property.node)->setSpriteFrame(frame);
  prepareAnimatedFrames(property.node, property.name, property.reader);
}

void SpriteLoader::onHandlePropTypeTexture(const PropertyContext<std::string>& property) {
  if (property.name != "texture") {
    NodeLoader::onHandlePropTypeTexture(property);
    return;
  }
  if (Texture2D* texture = TextureCache::getInstance().addImage(property.reader->pathInRoot(property.value))) {
    static_cast<Sprite*>(property.node)->setTexture(texture);
  }
}

void SpriteLoader::onHandlePropTypeFlip(const PropertyContext<scene_file::FlipValue>& property) {
  if (property.name != "flip") {
    NodeLoader::onHandlePropTypeFlip(property);
    return;
  }
  static_cast<Sprite*>(property.node)->setFlippedX(property.value.x);
  static_cast<Sprite*>(property.node)->setFlippedY(property.value.y);
}

void SpriteLoader::onHandlePropTypeBlendFunction(const PropertyContext<scene_file::BlendValue>& property) {
  if (!setBlendFunction<Sprite>(property)) NodeLoader::onHandlePropTypeBlendFunction(property);
}

LayerColorLoader* LayerColorLoader::create() { return autoreleased<LayerColorLoader>(); }

Node* LayerColorLoader::createNode(Node*, SceneReader*) { return LayerColor::create(); }

void LayerColorLoader::onHandlePropTypeBlendFunction(const PropertyContext<scene_file::BlendValue>& property) {
  if (!setBlendFunction<LayerColor>(property)) NodeLoader::onHandlePropTypeBlendFunction(property);
}

LabelLoader* LabelLoader::create() { return autoreleased<LabelLoader>(); }

Node* LabelLoader::createNode(Node*, SceneReader*) { return Label::create(); }

void LabelLoader::onHandlePropTypeSize(const PropertyContext<Size>& property) {
  if (property.name == "dimensions") {
    static_cast<Label*>(property.node)->setDimensions(property.value.width, property.value.height);
  } else {
    NodeLoader::onHandlePropTypeSize(property);
  }
}

void LabelLoader::onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) {
  // Clamped before the cast so that the enum gets 0, 1 or 2: 7 becomes 2 and -1 becomes 0. The
  // base handler still receives the unclamped value.
  const int clamped = std::clamp(property.value, 0, 2);
  if (property.name == "horizontalAlignment") {
    static_cast<Label*>(property.node)->setHorizontalAlignment(static_cast<TextHAlignment>(clamped));
  } else if (property.name == "verticalAlignment") {
    static_cast<Label*>(property.node)->setVerticalAlignment(static_cast<TextVAlignment>(clamped));
  } else {
    NodeLoader::onHandlePropTypeLabelledInteger(property);
  }
}

}  // namespace platform
