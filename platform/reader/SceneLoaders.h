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
  void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                   const scene_file::SpriteFrameValue& value, SceneReader* reader) override;
  void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name, const std::string& value,
                               SceneReader* reader) override;
  void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name, const scene_file::FlipValue& value,
                            SceneReader* reader) override;
  void onHandlePropTypeBlendFunction(Node* node, Node* parent, const std::string& name,
                                     const scene_file::BlendValue& value, SceneReader* reader) override;
};

// "LayerColor": "blendFunction"; colour, opacity and size as a node.
class LayerColorLoader : public NodeLoader {
 public:
  static LayerColorLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeBlendFunction(Node* node, Node* parent, const std::string& name,
                                     const scene_file::BlendValue& value, SceneReader* reader) override;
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
  void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                            SceneReader* reader) override;
  void onHandlePropTypeLabelledInteger(Node* node, Node* parent, const std::string& name, int value,
                                       SceneReader* reader) override;
};

}  // namespace platform
