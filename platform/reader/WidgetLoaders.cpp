#include "platform/reader/WidgetLoaders.h"

#include "platform/reader/SceneReader.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widget.h"

namespace platform {
namespace {

template <typename T>
T* created() {
  auto* loader = new T();
  loader->autorelease();
  return loader;
}

ui::Widget* widget(Node* node) { return static_cast<ui::Widget*>(node); }

Size parentSizeOf(Node* parent, SceneReader* reader) {
  return parent != nullptr ? parent->getContentSize() : reader->getRootContainerSize();
}

Vec2 ratio(Vec2 value, const Size& parent) {
  return {parent.width > 0 ? value.x / parent.width : 0.0f, parent.height > 0 ? value.y / parent.height : 0.0f};
}

}  // namespace

WidgetLoader* WidgetLoader::create() { return created<WidgetLoader>(); }

Node* WidgetLoader::createNode(Node*, SceneReader*) { return ui::Widget::create(); }

void WidgetLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                         SceneReader* reader) {
  ui::Widget* w = widget(node);
  if (name == "enabled") {
    w->setEnabled(value);
  } else if (name == "bright") {
    w->setBright(value);
  } else if (name == "highlighted") {
    w->setHighlighted(value);
  } else if (name == "touchEnabled") {
    w->setTouchEnabled(value);
  } else if (name == "swallowTouches") {
    w->setSwallowTouches(value);
  } else if (name == "propagateTouchEvents") {
    w->setPropagateTouchEvents(value);
  } else if (name == "ignoreContentAdaptWithSize") {
    w->ignoreContentAdaptWithSize(value);
  } else if (name == "focusEnabled") {
    w->setFocusEnabled(value);
  } else {
    NodeLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
  }
}

void WidgetLoader::onHandlePropTypeLabelledInteger(Node* node, Node* parent, const std::string& name, int value,
                                                   SceneReader* reader) {
  ui::Widget* w = widget(node);
  const bool percent = value == 1;
  if (name == "sizeType") {
    if (percent) {
      const Size& size = w->getContentSize();
      w->setSizePercent(ratio({size.width, size.height}, parentSizeOf(parent, reader)));
    }
    w->setSizeType(percent ? ui::Widget::SizeType::Percent : ui::Widget::SizeType::Absolute);
  } else if (name == "positionType") {
    if (percent) w->setPositionPercent(ratio(w->getPosition(), parentSizeOf(parent, reader)));
    w->setPositionType(percent ? ui::Widget::PositionType::Percent : ui::Widget::PositionType::Absolute);
  } else {
    NodeLoader::onHandlePropTypeLabelledInteger(node, parent, name, value, reader);
  }
}

void WidgetLoader::onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& value,
                                         SceneReader* reader) {
  if (name == "sizePercent") {
    widget(node)->setSizePercent(value);
  } else if (name == "positionPercent") {
    widget(node)->setPositionPercent(value);
  } else {
    NodeLoader::onHandlePropTypePoint(node, parent, name, value, reader);
  }
}

void WidgetLoader::onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, const BlockData& value,
                                         SceneReader* reader) {
  if (name != "block") {
    NodeLoader::onHandlePropTypeBlock(node, parent, name, value, reader);
    return;
  }
  if (value.callback) widget(node)->addClickEventListener(value.callback);
}

void WidgetLoader::onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                                const BlockControlData& value, SceneReader* reader) {
  if (name != "block") {
    NodeLoader::onHandlePropTypeBlockControl(node, parent, name, value, reader);
    return;
  }
  if (!value.callback) return;
  widget(node)->addTouchEventListener(
      [callback = value.callback, mask = value.controlEvents](Ref* sender, ui::Widget::TouchEventType type) {
        const int phase = static_cast<int>(type);
        if (mask == 0 || (mask & (1 << phase)) != 0) callback(sender, phase);
      });
}

LayoutLoader* LayoutLoader::create() { return created<LayoutLoader>(); }

Node* LayoutLoader::createNode(Node*, SceneReader*) { return ui::Layout::create(); }

void LayoutLoader::onHandlePropTypeColour(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                          SceneReader* reader) {
  if (name == "backgroundColor") {
    static_cast<ui::Layout*>(node)->setBackGroundColor(value);
  } else {
    WidgetLoader::onHandlePropTypeColour(node, parent, name, value, reader);
  }
}

void LayoutLoader::onHandlePropTypeByte(Node* node, Node* parent, const std::string& name, std::uint8_t value,
                                        SceneReader* reader) {
  if (name == "backgroundColorOpacity") {
    static_cast<ui::Layout*>(node)->setBackGroundColorOpacity(value);
  } else {
    WidgetLoader::onHandlePropTypeByte(node, parent, name, value, reader);
  }
}

void LayoutLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                         SceneReader* reader) {
  if (name == "clippingEnabled") {
    static_cast<ui::Layout*>(node)->setClippingEnabled(value);
  } else {
    WidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
  }
}

}  // namespace platform
