#pragma once

#include <functional>
#include <string>

#include "platform/base/Value.h"

namespace platform {

class Node;
class NodeLoader;
class Ref;

// A menu-item selector resolved to a callable; it gets the widget that fired.
using MenuItemCallback = std::function<void(Ref* sender)>;
// A control selector resolved to a callable; it gets the sender and the control event.
using ControlCallback = std::function<void(Ref* sender, int controlEvent)>;

// Binds named nodes of a scene file to members of the target (the reader's owner
// or the file's root). Returns true when it took the node.
class MemberAssignerProtocol {
 public:
  virtual ~MemberAssignerProtocol() = default;
  virtual bool onAssignMember(Ref* target, const std::string& memberName, Node* node) = 0;
};

// Turns the selector names of a scene file into callables of the target.
// An empty result leaves the selector unresolved.
class SelectorResolverProtocol {
 public:
  virtual ~SelectorResolverProtocol() = default;
  virtual MenuItemCallback onResolveMenuItemSelector(Ref* target, const std::string& selectorName) = 0;
  virtual ControlCallback onResolveControlSelector(Ref* target, const std::string& selectorName) { return {}; }
};

// Receives the custom properties of a node. Returns true when it used the property.
class CustomPropertyAssignerProtocol {
 public:
  virtual ~CustomPropertyAssignerProtocol() = default;
  virtual bool onAssignCustomProperty(Ref* target, const std::string& propertyName, const Value& value) = 0;
};

// Told when a node's loading has ended: its properties, members, custom
// properties and children are all in place.
class NodeLoadedListenerProtocol {
 public:
  virtual ~NodeLoadedListenerProtocol() = default;
  virtual void onNodeLoaded(Node* node, NodeLoader* loader) = 0;
};

}  // namespace platform
