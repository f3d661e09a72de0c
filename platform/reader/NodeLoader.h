#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ref.h"
#include "platform/reader/ReaderProtocols.h"
#include "platform/reader/SceneDescription.h"

namespace platform {

class Node;
class SceneReader;

// A resolved "block" property: the callback (empty when unresolved) and its target.
struct BlockData {
  std::string selector;
  MenuItemCallback callback;
  Ref* target = nullptr;
};

// A resolved "blockControl" property.
struct BlockControlData {
  std::string selector;
  ControlCallback callback;
  Ref* target = nullptr;
  int controlEvents = 0;
};

// Creates the node of one scene-file class and applies its properties: one
// handler per property kind. A subclass handles the names it knows and passes
// every other name to its base class's handler; this class, the root of every
// chain, knows the plain node's properties and logs the rest at warning priority.
// Values arrive resolved: positions and sizes in points, scaled floats scaled.
class NodeLoader : public Ref {
 public:
  static NodeLoader* create();

  // The node for a file's node; `parent` is null for the root.
  virtual Node* createNode(Node* parent, SceneReader* reader);

  // Called by the reader for each property in file order.
  void applyProperty(Node* node, Node* parent, const scene_file::PropertyDescription& property,
                     SceneReader* reader);
  void applyBlock(Node* node, Node* parent, const std::string& name, const BlockData& block, SceneReader* reader) {
    onHandlePropTypeBlock(node, parent, name, block, reader);
  }
  void applyBlockControl(Node* node, Node* parent, const std::string& name, const BlockControlData& block,
                         SceneReader* reader) {
    onHandlePropTypeBlockControl(node, parent, name, block, reader);
  }
  void applySceneFile(Node* node, Node* parent, const std::string& name, Node* fileRoot, SceneReader* reader) {
    onHandlePropTypeSceneFile(node, parent, name, fileRoot, reader);
  }

  // Called once the node and its children are loaded, before the node-loaded listener.
  virtual void onNodeLoaded(Node* node, SceneReader* reader) {}

 protected:
  NodeLoader() = default;

  // What every loader's create() returns: a new loader, handed to the autorelease pool.
  template <typename Loader>
  static Loader* autoreleased() {
    auto* loader = new Loader();
    loader->autorelease();
    return loader;
  }

  virtual void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value, SceneReader* reader);
  virtual void onHandlePropTypeInteger(Node* node, Node* parent, const std::string& name, int value, SceneReader* reader);
  virtual void onHandlePropTypeLabelledInteger(Node* node, Node* parent, const std::string& name, int value,
                                               SceneReader* reader);
  virtual void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value, SceneReader* reader);
  virtual void onHandlePropTypeDegrees(Node* node, Node* parent, const std::string& name, float value,
                                       SceneReader* reader);
  virtual void onHandlePropTypeScaledFloat(Node* node, Node* parent, const std::string& name, float value,
                                           SceneReader* reader);
  virtual void onHandlePropTypeFloatVariance(Node* node, Node* parent, const std::string& name,
                                             const scene_file::FloatVarianceValue& value, SceneReader* reader);
  virtual void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name, std::uint8_t value,
                                    SceneReader* reader);
  virtual void onHandlePropTypeColour(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                      SceneReader* reader);
  virtual void onHandlePropTypeColour4(Node* node, Node* parent, const std::string& name, const Color4B& value,
                                       SceneReader* reader);
  virtual void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& value,
                                     SceneReader* reader);
  virtual void onHandlePropTypePosition(Node* node, Node* parent, const std::string& name, const Vec2& value,
                                        SceneReader* reader);
  virtual void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                    SceneReader* reader);
  virtual void onHandlePropTypeScaleLock(Node* node, Node* parent, const std::string& name, const Vec2& value,
                                         SceneReader* reader);
  virtual void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                                      SceneReader* reader);
  virtual void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                                    SceneReader* reader);
  virtual void onHandlePropTypeFont(Node* node, Node* parent, const std::string& name, const std::string& value,
                                    SceneReader* reader);
  virtual void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                           const scene_file::SpriteFrameValue& value, SceneReader* reader);
  virtual void onHandlePropTypeTexture(Node* node, Node* parent, const std::string& name, const std::string& value,
                                       SceneReader* reader);
  virtual void onHandlePropTypeFlip(Node* node, Node* parent, const std::string& name,
                                    const scene_file::FlipValue& value, SceneReader* reader);
  virtual void onHandlePropTypeBlendFunction(Node* node, Node* parent, const std::string& name,
                                             const scene_file::BlendValue& value, SceneReader* reader);
  virtual void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, const BlockData& value,
                                     SceneReader* reader);
  virtual void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                            const BlockControlData& value, SceneReader* reader);
  // The root of another scene file named by a "sceneFile" property (null when it failed).
  virtual void onHandlePropTypeSceneFile(Node* node, Node* parent, const std::string& name, Node* fileRoot,
                                         SceneReader* reader);

  // The end of every chain: a property that no loader knew.
  void unknownProperty(Node* node, const std::string& name, scene_file::PropertyKind kind);
};

}  // namespace platform
