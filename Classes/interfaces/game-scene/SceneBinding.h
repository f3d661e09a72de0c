#pragma once
// Binding scene-file nodes to the table's members: a member may come as the node
// itself or as a "SceneFile" node holding the part's own file; a node of another kind
// is reported with the owner's source name and the binding goes on.

#include <functional>
#include <string>

#include "platform/base/Log.h"
#include "platform/reader/NodeLoader.h"
#include "platform/reader/SceneLoaders.h"
#include "platform/reader/WidgetLoaders.h"
#include "platform/scene/Node.h"

namespace vesko {

template <class T>
T* unwrapSceneNode(platform::Node* node) {
  if (auto* direct = dynamic_cast<T*>(node)) return direct;
  if (node && node->getChildrenCount() == 1) return dynamic_cast<T*>(node->getChildren().front());
  return nullptr;
}

// Binds `node` to `member` when `name` matches; true when the name was this member's.
template <class T>
bool bindMember(const std::string& name, const char* memberName, platform::Node* node, T*& member, const char* source,
                int line) {
  if (name != memberName) return false;
  member = unwrapSceneNode<T>(node);
  if (!member) platform::reportAssertion(source, "onAssignMember", line);
  return true;
}

// A loader of a base kind whose node is made by a factory: the table's classes reuse
// the property handling of the standard node, sprite, widget and text loaders.
template <class BaseLoader>
class FactoryLoader : public BaseLoader {
 public:
  using Factory = std::function<platform::Node*()>;
  static FactoryLoader* create(Factory factory) {
    auto* loader = new FactoryLoader();
    loader->factory_ = std::move(factory);
    loader->autorelease();
    return loader;
  }
  platform::Node* createNode(platform::Node*, platform::SceneReader*) override { return factory_(); }

 private:
  FactoryLoader() = default;
  Factory factory_;
};

}  // namespace vesko
