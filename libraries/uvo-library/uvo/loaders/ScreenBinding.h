#pragma once
// How a class built from a scene file takes its named children and its button
// handlers: it derives from SceneBound and declares both once, as data, in
// sceneBinding(); the reader's member, selector and loading-finished calls then go
// through one function each.
//
//   const uvo::SceneBinding& BettingDialog::sceneBinding() const {
//     UVO_SCENE_BINDING(BettingDialog,
//                       UVO_MEMBERS(moneyLabel_, playButton_),
//                       B::numbered("level", "Button", &BettingDialog::levelButtons_),
//                       B::optional("adsSpace", &BettingDialog::adsSpace_),
//                       UVO_HANDLERS(onPlayButtonPressed, onBackButtonPressed),
//                       B::numberedHandler("onLevel", "ButtonPressed", 8, &BettingDialog::onLevelButtonPressed));
//   }
//
// UVO_SCENE_BINDING(Class, rows...) keeps one binding per class, named for the class
// and placed at the call; `B` is BindingOf<Class> for the rows. A row is a MemberRow,
// a HandlerRow, or a vector of either (a base class's rows), in any order; members and
// handlers each keep the order written. UVO_MEMBERS and UVO_HANDLERS write the plain
// rows from the identifiers; numbered, optional and touch rows, and members whose
// scene name is not their own, are written with B's functions.
//
// Members: only requests whose target is this object are answered. A member's name
// is the class member's without its underscores ("moneyLabel_" is "moneyLabel");
// numbered ones are prefix + n + suffix, n in decimal from 0. A member may come as
// the node itself or as a "SceneFile" node holding its own file (the one child).
// A node of another kind leaves the member empty and is reported at once; when loading
// ends every required member still empty is reported. Each report is a warning line
// naming the class, the member and the binding's source file, then the assertion line
// at the binding (onAssignMember or onNodeLoaded). Loading always goes on.
//
// Handlers: the selector is the method's name without its class ("onPlayButtonPressed").
// A handler may take nothing, the sender, or (numbered) its number; touchHandler() rows
// get every touch phase instead of clicks. A selector no row names stays unresolved.
//
// After the members are checked, onSceneLoaded() runs: the class's own work once its
// file is read.

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/reader/ReaderProtocols.h"
#include "platform/scene/Node.h"
#include "platform/ui/Widget.h"
#include "uvo/utils/MacroForEach.h"

namespace uvo {

class SceneBound;

struct MemberRow {
  std::string name;  // the whole name, or the prefix of numbered members
  std::string suffix;
  std::size_t count = 0;  // 0: one member; n: numbered 0 to n-1
  bool required = true;
  // Stores the node (already of the member's kind, or null) at `index`.
  std::function<bool(SceneBound&, std::size_t index, platform::Node* node)> store;
  std::function<bool(const SceneBound&, std::size_t index)> isBound;
};

struct HandlerRow {
  std::string selector;  // the whole name, or the prefix of numbered handlers
  std::string suffix;
  std::size_t count = 0;
  bool touch = false;
  std::function<void(SceneBound&, std::size_t index, platform::Ref* sender)> click;
  std::function<void(SceneBound&, platform::Ref* sender, platform::ui::Widget::TouchEventType)> touched;
};

struct SceneBinding {
  const char* className;
  platform::SourcePlace where;
  std::vector<MemberRow> members;
  std::vector<HandlerRow> handlers;
};

// The scene name of a class member: its identifier without underscores.
std::string sceneNameOf(std::string_view identifier);

namespace detail {
inline void addRows(SceneBinding& binding, MemberRow row) { binding.members.push_back(std::move(row)); }
inline void addRows(SceneBinding& binding, HandlerRow row) { binding.handlers.push_back(std::move(row)); }
template <class Row>
void addRows(SceneBinding& binding, std::vector<Row> rows) {
  for (Row& row : rows) addRows(binding, std::move(row));
}
}  // namespace detail

// The binding of `rows`, sorted into members and handlers in the order given.
template <class... Rows>
SceneBinding bindingOf(const char* className, platform::SourcePlace where, Rows&&... rows) {
  SceneBinding binding{className, where, {}, {}};
  (detail::addRows(binding, std::forward<Rows>(rows)), ...);
  return binding;
}

// The member's kind from the node: itself, or the one child of a "SceneFile" holder.
template <class T>
T* unwrapSceneNode(platform::Node* node) {
  if (auto* direct = dynamic_cast<T*>(node)) return direct;
  if (node && node->getChildrenCount() == 1) return dynamic_cast<T*>(node->getChildren().front());
  return nullptr;
}

// Numbered names: "level3Button" is 3 for ("level", "Button"); -1 when it is not one of
// the `count` names.
int numberIn(std::string_view name, std::string_view prefix, std::string_view suffix, std::size_t count);

class SceneBound : public platform::MemberAssignerProtocol,
                   public platform::SelectorResolverProtocol,
                   public platform::NodeLoadedListenerProtocol {
 public:
  bool onAssignMember(platform::Ref* target, const std::string& memberName, platform::Node* node) final;
  platform::MenuItemCallback onResolveMenuItemSelector(platform::Ref* target, const std::string& selector) final;
  void onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) final;

 protected:
  virtual const SceneBinding& sceneBinding() const = 0;
  virtual void onSceneLoaded() {}

 private:
  bool isTarget(platform::Ref* target) const;
};

// What a member slot points at, and the pointer it holds now.
template <class Slot>
struct SlotTarget;
template <class T>
struct SlotTarget<T*> {
  using type = T;
  static T* held(T* slot) { return slot; }
};
template <class T>
struct SlotTarget<platform::RefPtr<T>> {
  using type = T;
  static T* held(const platform::RefPtr<T>& slot) { return slot.get(); }
};

// The rows of one class, its members reached through pointers to them.
template <class Owner>
struct BindingOf {
  using Self = Owner;

  // A member held as a plain pointer or as a RefPtr.
  template <class Base, class Slot>
  static MemberRow member(std::string name, Slot Base::*slot, bool required = true) {
    static_assert(std::is_base_of_v<Base, Owner>);
    using T = typename SlotTarget<Slot>::type;
    MemberRow row;
    row.name = std::move(name);
    row.required = required;
    row.store = [slot](SceneBound& owner, std::size_t, platform::Node* node) {
      T* bound = unwrapSceneNode<T>(node);
      static_cast<Owner&>(owner).*slot = bound;
      return bound != nullptr;
    };
    row.isBound = [slot](const SceneBound& owner, std::size_t) {
      return SlotTarget<Slot>::held(static_cast<const Owner&>(owner).*slot) != nullptr;
    };
    return row;
  }
  // A member the file may leave out.
  template <class Slot>
  static MemberRow optional(std::string name, Slot slot) {
    return member(std::move(name), slot, false);
  }
  template <class Base, class T, std::size_t N>
  static MemberRow numbered(std::string prefix, std::string suffix, std::array<T*, N> Base::*slots,
                            bool required = true) {
    static_assert(std::is_base_of_v<Base, Owner>);
    MemberRow row;
    row.name = std::move(prefix);
    row.suffix = std::move(suffix);
    row.count = N;
    row.required = required;
    row.store = [slots](SceneBound& owner, std::size_t index, platform::Node* node) {
      T* bound = unwrapSceneNode<T>(node);
      (static_cast<Owner&>(owner).*slots)[index] = bound;
      return bound != nullptr;
    };
    row.isBound = [slots](const SceneBound& owner, std::size_t index) {
      return (static_cast<const Owner&>(owner).*slots)[index] != nullptr;
    };
    return row;
  }

  // `handler` takes the owner (a method pointer does), and the sender when it wants it.
  template <class Handler>
  static HandlerRow handler(std::string selector, Handler handler) {
    HandlerRow row;
    row.selector = std::move(selector);
    row.click = [handler](SceneBound& owner, std::size_t, platform::Ref* sender) {
      if constexpr (std::is_invocable_v<Handler, Owner&, platform::Ref*>)
        std::invoke(handler, static_cast<Owner&>(owner), sender);
      else
        std::invoke(handler, static_cast<Owner&>(owner));
    };
    return row;
  }
  // prefix + n + suffix for n below `count`; `handler` takes the owner and n.
  template <class Handler>
  static HandlerRow numberedHandler(std::string prefix, std::string suffix, std::size_t count, Handler handler) {
    HandlerRow row;
    row.selector = std::move(prefix);
    row.suffix = std::move(suffix);
    row.count = count;
    row.click = [handler](SceneBound& owner, std::size_t index, platform::Ref*) {
      std::invoke(handler, static_cast<Owner&>(owner), index);
    };
    return row;
  }
  // `handler` takes the owner, the sender and the touch phase.
  template <class Handler>
  static HandlerRow touchHandler(std::string selector, Handler handler) {
    HandlerRow row;
    row.selector = std::move(selector);
    row.touch = true;
    row.touched = [handler](SceneBound& owner, platform::Ref* sender, platform::ui::Widget::TouchEventType type) {
      std::invoke(handler, static_cast<Owner&>(owner), sender, type);
    };
    return row;
  }
};

}  // namespace uvo

// The body of sceneBinding(): the one binding of `Class`, from the rows that follow.
#define UVO_SCENE_BINDING(Class, ...)                                                                            \
  using B [[maybe_unused]] = ::uvo::BindingOf<Class>;                                                            \
  static const ::uvo::SceneBinding binding = ::uvo::bindingOf(#Class, PLATFORM_HERE __VA_OPT__(, ) __VA_ARGS__); \
  return binding

// Rows of B's class from identifiers: members named without their underscores,
// handlers named as their methods.
#define UVO_MEMBERS(...) UVO_FOR_EACH(UVO_MEMBER_ROW, __VA_ARGS__)
#define UVO_HANDLERS(...) UVO_FOR_EACH(UVO_HANDLER_ROW, __VA_ARGS__)
#define UVO_MEMBER_ROW(slot) B::member(::uvo::sceneNameOf(#slot), &B::Self::slot)
#define UVO_HANDLER_ROW(method) B::handler(#method, &B::Self::method)
