#pragma once
// The toolkit's scene-file loaders: the engine's loaders plus the extra widget
// properties of the scene editor (docs/SCENE_FORMAT.md, "Toolkit loaders").
//
//   NodeV3Loader    "localZOrder" applies only after "localZOrderOverridden" true
//   UiWidgetLoader  a "block" takes the pending UiWidgetCallback (touch first, then
//                   click), else the resolved callback
//   UiButtonLoader  "...SpriteFrameEnabled" false skips the next state picture;
//                   "titleAnchorPoint"
//   UiTextLoader    shadow and outline, applied when "shadowBlurRadius" and
//                   "outlineSize" are read (so files write those last)
//   UiLayoutLoader  background colour and opacity
// Settings remembered between properties belong to the node being loaded and are
// forgotten when the loader moves on to another node.

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/reader/NodeLoader.h"
#include "platform/reader/SceneLoaders.h"
#include "platform/reader/WidgetLoaders.h"

namespace uvo {

// State a loader keeps for the node whose properties it is reading.
template <class State>
class PerNodeState {
 public:
  State& of(const platform::Node* node) {
    if (node != node_) {
      node_ = node;
      state_ = State{};
    }
    return state_;
  }

 private:
  const platform::Node* node_ = nullptr;
  State state_{};
};

template <class Base>
class NodeV3Properties : public Base {
 protected:
  void onHandlePropTypeCheck(const platform::PropertyContext<bool>& property) override;
  void onHandlePropTypeInteger(const platform::PropertyContext<int>& property) override;

 private:
  PerNodeState<bool> zOrderOverridden_;
};

template <class Base>
class UiWidgetProperties : public NodeV3Properties<Base> {
 protected:
  void onHandlePropTypeBlock(const platform::PropertyContext<platform::BlockData>& property) override;
};

class NodeV3Loader : public NodeV3Properties<platform::NodeLoader> {
 public:
  static NodeV3Loader* create();
};

class SpriteV3Loader : public NodeV3Properties<platform::SpriteLoader> {
 public:
  static SpriteV3Loader* create();
};

class UiWidgetLoader : public UiWidgetProperties<platform::WidgetLoader> {
 public:
  static UiWidgetLoader* create();
};

class UiButtonLoader : public UiWidgetProperties<platform::ButtonLoader> {
 public:
  static UiButtonLoader* create();

 protected:
  void onHandlePropTypeCheck(const platform::PropertyContext<bool>& property) override;
  void onHandlePropTypeSpriteFrame(
      const platform::PropertyContext<platform::scene_file::SpriteFrameValue>& property) override;
  void onHandlePropTypePoint(const platform::PropertyContext<platform::Vec2>& property) override;

 private:
  PerNodeState<bool> spriteFrameDisabled_;
};

class UiTextLoader : public UiWidgetProperties<platform::TextLoader> {
 public:
  static UiTextLoader* create();
  // The shorthand screens register texts with.
  static UiTextLoader* loader() { return create(); }

 protected:
  void onHandlePropTypeCheck(const platform::PropertyContext<bool>& property) override;
  void onHandlePropTypeColour(const platform::PropertyContext<platform::Color3B>& property) override;
  void onHandlePropTypeByte(const platform::PropertyContext<std::uint8_t>& property) override;
  void onHandlePropTypePoint(const platform::PropertyContext<platform::Vec2>& property) override;
  void onHandlePropTypeInteger(const platform::PropertyContext<int>& property) override;

 private:
  struct Effects {
    bool shadowEnabled = false;
    platform::Color3B shadowColor = platform::Color3B::BLACK;
    std::uint8_t shadowOpacity = 255;
    platform::Vec2 shadowOffset{2.0f, -2.0f};
    bool outlineEnabled = false;
    platform::Color3B outlineColor = platform::Color3B::BLACK;
    std::uint8_t outlineOpacity = 255;
  };
  PerNodeState<Effects> effects_;

  // Keeps the property in the node's effects under the field `fields` names it with;
  // false when it names none (the property is then the widget's).
  template <class T>
  bool keepEffect(const platform::PropertyContext<T>& property,
                  std::initializer_list<std::pair<std::string_view, T Effects::*>> fields);
};

class UiLayoutLoader : public UiWidgetProperties<platform::LayoutLoader> {
 public:
  static UiLayoutLoader* create();
};

class UiScrollViewLoader : public UiWidgetProperties<platform::ScrollViewLoader> {
 public:
  static UiScrollViewLoader* create();
};

extern template class NodeV3Properties<platform::NodeLoader>;
extern template class NodeV3Properties<platform::SpriteLoader>;
extern template class UiWidgetProperties<platform::WidgetLoader>;
extern template class UiWidgetProperties<platform::ButtonLoader>;
extern template class UiWidgetProperties<platform::TextLoader>;
extern template class UiWidgetProperties<platform::LayoutLoader>;
extern template class UiWidgetProperties<platform::ScrollViewLoader>;

}  // namespace uvo
