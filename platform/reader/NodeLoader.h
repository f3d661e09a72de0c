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

// One property on its way through a loader chain: the node being loaded, its parent
// (null for the root), the property's name and value, and the reader. Handlers take
// this one value, so a loader that handles a name reads what it needs and one that
// does not passes the same value on to its base.
template <typename T>
struct PropertyContext {
  Node* node;
  Node* parent;
  const std::string& name;
  const T& value;
  SceneReader* reader;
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
  void applyProperty(Node* node, Node* parent, const scene_file::PropertyDescription& property, SceneReader* reader);
  void applyBlock(Node* node, Node* parent, const std::string& name, const BlockData& block, SceneReader* reader) {
    onHandlePropTypeBlock({node, parent, name, block, reader});
  }
  void applyBlockControl(Node* node, Node* parent, const std::string& name, const BlockControlData& block,
                         SceneReader* reader) {
    onHandlePropTypeBlockControl({node, parent, name, block, reader});
  }
  void applySceneFile(Node* node, Node* parent, const std::string& name, Node* fileRoot, SceneReader* reader) {
    onHandlePropTypeSceneFile({node, parent, name, fileRoot, reader});
  }

  // Called once the node and its children are loaded, before the node-loaded listener.
  virtual void onNodeLoaded(Node* node, SceneReader* reader) {}

 protected:
  NodeLoader() = default;

  // What every loader's create() returns: a new loader, handed to the autorelease pool.
  template <typename Loader>
  static Loader* autoreleased() {
    return platform::autoreleased(new Loader());
  }

  virtual void onHandlePropTypeCheck(const PropertyContext<bool>& property);
  virtual void onHandlePropTypeInteger(const PropertyContext<int>& property);
  virtual void onHandlePropTypeLabelledInteger(const PropertyContext<int>& property);
  virtual void onHandlePropTypeFloat(const PropertyContext<float>& property);
  virtual void onHandlePropTypeDegrees(const PropertyContext<float>& property);
  virtual void onHandlePropTypeScaledFloat(const PropertyContext<float>& property);
  virtual void onHandlePropTypeFloatVariance(const PropertyContext<scene_file::FloatVarianceValue>& property);
  virtual void onHandlePropTypeByte(const PropertyContext<std::uint8_t>& property);
  virtual void onHandlePropTypeColour(const PropertyContext<Color3B>& property);
  virtual void onHandlePropTypeColour4(const PropertyContext<Color4B>& property);
  virtual void onHandlePropTypePoint(const PropertyContext<Vec2>& property);
  virtual void onHandlePropTypePosition(const PropertyContext<Vec2>& property);
  virtual void onHandlePropTypeSize(const PropertyContext<Size>& property);
  virtual void onHandlePropTypeScaleLock(const PropertyContext<Vec2>& property);
  virtual void onHandlePropTypeString(const PropertyContext<std::string>& property);
  virtual void onHandlePropTypeText(const PropertyContext<std::string>& property);
  virtual void onHandlePropTypeFont(const PropertyContext<std::string>& property);
  virtual void onHandlePropTypeSpriteFrame(const PropertyContext<scene_file::SpriteFrameValue>& property);
  virtual void onHandlePropTypeTexture(const PropertyContext<std::string>& property);
  virtual void onHandlePropTypeFlip(const PropertyContext<scene_file::FlipValue>& property);
  virtual void onHandlePropTypeBlendFunction(const PropertyContext<scene_file::BlendValue>& property);
  virtual void onHandlePropTypeBlock(const PropertyContext<BlockData>& property);
  virtual void onHandlePropTypeBlockControl(const PropertyContext<BlockControlData>& property);
  // The root of another scene file named by a "sceneFile" property (null when it failed).
  virtual void onHandlePropTypeSceneFile(const PropertyContext<Node*>& property);

  // The end of every chain: a property that no loader knew.
  void unknownProperty(Node* node, const std::string& name, scene_file::PropertyKind kind);
};

}  // namespace platform
