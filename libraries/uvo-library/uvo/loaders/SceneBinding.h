#pragma once
// How a class built from a scene file takes its named children and its button
// callbacks (the reader's member-assigner and selector-resolver calls).
//
// Members: in onAssignMember, answer only requests whose target is this object; match
// each member by its name without leading and trailing underscores ("moneyLabel_" is
// "moneyLabel"), numbered ones built with toString("level", n, "Button"):
//
//   bool HomeScene::onAssignMember(Ref* target, const std::string& name, Node* node) {
//     if (target != this) return false;
//     if (uvo::bindMember(name, node, "moneyLabel", moneyLabel_, UVO_HERE)) return true;
//     return false;
//   }
//
// A node of the wrong kind logs the assertion line of that call (file, function, line)
// and leaves the member empty; loading goes on. requireMembers() in onNodeLoaded
// reports each member still empty when loading ends (missing from the file, or of
// the wrong kind), the same way.
//
// Selectors: in onResolveMenuItemSelector, compare the selector with the method name
// without its class prefix and hand back the callback:
//
//   if (auto cb = uvo::bindSelector(name, "onPlayButtonPressed", [this](Ref* s) { onPlayButtonPressed(s); }))
//     return cb;
//
// bindTouchSelector() does the same for a handler of every touch phase: it leaves the
// handler with UiWidgetCallback for the widget loader and hands back a placeholder.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/reader/ReaderProtocols.h"
#include "platform/scene/Node.h"
#include "platform/ui/Widget.h"

namespace uvo {

struct SourcePlace {
  const char* file;
  const char* function;
  int line;
};

#define UVO_HERE (::uvo::SourcePlace{__FILE__, __func__, __LINE__})

inline void reportAt(const SourcePlace& where) { platform::reportAssertion(where.file, where.function, where.line); }

// True when `requested` is `memberName` (the request is then handled, whatever the
// node's kind).
template <class T>
bool bindMember(const std::string& requested, platform::Node* node, std::string_view memberName, T*& member,
                const SourcePlace& where) {
  if (requested != memberName) return false;
  member = dynamic_cast<T*>(node);
  if (!member) reportAt(where);
  return true;
}

// The same for a member that holds a reference.
template <class T>
bool bindMember(const std::string& requested, platform::Node* node, std::string_view memberName,
                platform::RefPtr<T>& member, const SourcePlace& where) {
  T* bound = nullptr;
  if (!bindMember(requested, node, memberName, bound, where)) return false;
  member = bound;
  return true;
}

// One line per member that is still empty when loading ends.
struct RequiredMember {
  const char* name;
  bool bound;
};
void requireMembers(std::initializer_list<RequiredMember> members, const SourcePlace& where);

platform::MenuItemCallback bindSelector(const std::string& requested, std::string_view selectorName,
                                        platform::MenuItemCallback callback);
platform::MenuItemCallback bindTouchSelector(const std::string& requested, std::string_view selectorName,
                                             platform::ui::Widget::TouchCallback callback);

}  // namespace uvo
