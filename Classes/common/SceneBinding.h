#pragma once
// How the shell's screens take what their scene file names: members by name (a node of
// the wrong kind logs the assertion line naming the screen's file and leaves the member
// empty) and selectors by the handler's name.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/reader/ReaderProtocols.h"
#include "platform/scene/Node.h"

namespace vesko {

// Stores `node` as a T in `slot`; true (the name was ours) even when the kind is wrong.
template <class T>
bool takeMember(platform::Node* node, T*& slot, const char* file, int line) {
  slot = dynamic_cast<T*>(node);
  if (slot == nullptr) platform::reportAssertion(file, "onAssignMember", line);
  return true;
}

using SelectorTable = std::initializer_list<std::pair<const char*, std::function<void()>>>;

// The callback of the handler named `selector`, or nothing when the table has none.
platform::MenuItemCallback resolveSelector(const std::string& selector, SelectorTable table);

}  // namespace vesko

namespace vesko {
// The button-click sound alone, for presses whose report carries more than the
// button's name (reportButtonPress does both).
void clickEffect();
}  // namespace vesko
