#pragma once

#include "platform/reader/NodeLoader.h"
#include "platform/reader/TextPropertiesLoader.h"

namespace platform {

class Label;
class SpriteFrame;

// The sprite frame a "spriteFrame" value names: with a sheet, the sheet (in the
// reader's root path) is added to the frame cache once per reader and the frame
// is looked up by name; without one, the frame is an image file in the root
// path, used whole. Null (and a log line) when it cannot be found.
SpriteFrame* spriteFrameFor(const scene_file::SpriteFrameValue& value, SceneReader* reader);

// Adds the sprite sheet `sheetName` (in the reader's root path) to the frame cache,
// once per reader and only when the cache does not hold it yet.
void loadSpriteSheet(const std::string& sheetName, SceneReader* reader);

// "Sprite": "spriteFrame" (spriteFrame), "texture" (texture), "flip" (flip),
// "blendFunction"; the rest as a node.
class SpriteLoader : public NodeLoader {
 public:
  static SpriteLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeSpriteFrame(const PropertyContext<scene_file::SpriteFrameValue>& property) override;
  void onHandlePropTypeTexture(const PropertyContext<std::string>& property) override;
  void onHandlePropTypeFlip(const PropertyContext<scene_file::FlipValue>& property) override;
  void onHandlePropTypeBlendFunction(const PropertyContext<scene_file::BlendValue>& property) override;
};

// "LayerColor": "blendFunction"; colour, opacity and size as a node.
class LayerColorLoader : public NodeLoader {
 public:
  static LayerColorLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeBlendFunction(const PropertyContext<scene_file::BlendValue>& property) override;
};

extern template class TextPropertiesLoader<NodeLoader, Label>;

// "Label": "string", "fontName", "fontSize", "textColor" as every text (see
// TextPropertiesLoader); "dimensions" (size), "horizontalAlignment" and
// "verticalAlignment" (labelledInteger: 0 left/top, 1 centre, 2 right/bottom).
class LabelLoader : public TextPropertiesLoader<NodeLoader, Label> {
 public:
  static LabelLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeSize(const PropertyContext<Size>& property) override;
  void onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) override;
};

}  // namespace platform
