#include "platform/reader/WidgetLoaders.h"

#include <algorithm>

#include "platform/reader/SceneLoaders.h"
#include "platform/reader/SceneReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace platform {
namespace {

ui::Widget* widget(Node* node) { return static_cast<ui::Widget*>(node); }

Size parentSizeOf(Node* parent, SceneReader* reader) {
  return parent != nullptr ? parent->getContentSize() : reader->getRootContainerSize();
}

Vec2 ratio(Vec2 value, const Size& parent) {
  return {parent.width > 0 ? value.x / parent.width : 0.0f, parent.height > 0 ? value.y / parent.height : 0.0f};
}

}  // namespace

WidgetLoader* WidgetLoader::create() { return autoreleased<WidgetLoader>(); }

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

LayoutLoader* LayoutLoader::create() { return autoreleased<LayoutLoader>(); }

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

ScrollViewLoader* ScrollViewLoader::create() { return autoreleased<ScrollViewLoader>(); }

Node* ScrollViewLoader::createNode(Node*, SceneReader*) { return ui::ScrollView::create(); }

void ScrollViewLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                            SceneReader* reader) {
  if (name == "innerContainerSize") {
    static_cast<ui::ScrollView*>(node)->setInnerContainerSize(value);
  } else {
    LayoutLoader::onHandlePropTypeSize(node, parent, name, value, reader);
  }
}

void ScrollViewLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                             SceneReader* reader) {
  auto* view = static_cast<ui::ScrollView*>(node);
  if (name == "bounceEnabled") {
    view->setBounceEnabled(value);
  } else if (name == "inertiaScrollEnabled") {
    view->setInertiaScrollEnabled(value);
  } else if (name == "scrollBarEnabled") {
    view->setScrollBarEnabled(value);
  } else {
    LayoutLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
  }
}

void ScrollViewLoader::onHandlePropTypeLabelledInteger(Node* node, Node* parent, const std::string& name, int value,
                                                       SceneReader* reader) {
  if (name == "direction") {
    static_cast<ui::ScrollView*>(node)->setDirection(value == 1 ? ui::ScrollView::Direction::Vertical
                                                                : ui::ScrollView::Direction::None);
  } else {
    LayoutLoader::onHandlePropTypeLabelledInteger(node, parent, name, value, reader);
  }
}

ButtonLoader* ButtonLoader::create() { return autoreleased<ButtonLoader>(); }

Node* ButtonLoader::createNode(Node*, SceneReader*) { return ui::Button::create(); }

void ButtonLoader::onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                               const scene_file::SpriteFrameValue& value, SceneReader* reader) {
  auto* button = static_cast<ui::Button*>(node);
  using Load = void (ui::Button::*)(const std::string&, ui::Widget::TextureResType);
  Load load = nullptr;
  if (name == "normalSpriteFrame") load = &ui::Button::loadTextureNormal;
  if (name == "pressedSpriteFrame") load = &ui::Button::loadTexturePressed;
  if (name == "disabledSpriteFrame") load = &ui::Button::loadTextureDisabled;
  if (load == nullptr) {
    WidgetLoader::onHandlePropTypeSpriteFrame(node, parent, name, value, reader);
    return;
  }
  if (value.frame.empty()) return;
  if (value.sheet.empty()) {
    (button->*load)(reader->pathInRoot(value.frame), ui::Widget::TextureResType::Local);
    return;
  }
  loadSpriteSheet(value.sheet, reader);
  (button->*load)(value.frame, ui::Widget::TextureResType::Plist);
}

void ButtonLoader::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                          const std::string& value, SceneReader* reader) {
  if (name == "titleText") {
    static_cast<ui::Button*>(node)->setTitleText(value);
  } else {
    WidgetLoader::onHandlePropTypeString(node, parent, name, value, reader);
  }
}

void ButtonLoader::onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                                        SceneReader* reader) {
  if (name == "titleText") {
    static_cast<ui::Button*>(node)->setTitleText(value);
  } else {
    WidgetLoader::onHandlePropTypeText(node, parent, name, value, reader);
  }
}

void ButtonLoader::onHandlePropTypeFont(Node* node, Node* parent, const std::string& name, const std::string& value,
                                        SceneReader* reader) {
  if (name == "titleFontName") {
    static_cast<ui::Button*>(node)->setTitleFontName(value);
  } else {
    WidgetLoader::onHandlePropTypeFont(node, parent, name, value, reader);
  }
}

void ButtonLoader::onHandlePropTypeScaledFloat(Node* node, Node* parent, const std::string& name, float value,
                                               SceneReader* reader) {
  if (name == "titleFontSize") {
    static_cast<ui::Button*>(node)->setTitleFontSize(value);
  } else {
    WidgetLoader::onHandlePropTypeScaledFloat(node, parent, name, value, reader);
  }
}

void ButtonLoader::onHandlePropTypeColour(Node* node, Node* parent, const std::string& name, const Color3B& value,
                                          SceneReader* reader) {
  if (name == "titleColor") {
    static_cast<ui::Button*>(node)->setTitleColor(value);
  } else {
    WidgetLoader::onHandlePropTypeColour(node, parent, name, value, reader);
  }
}

void ButtonLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                         SceneReader* reader) {
  if (name == "pressedActionEnabled") {
    static_cast<ui::Button*>(node)->setPressedActionEnabled(value);
  } else if (name == "scale9Enabled") {
    static_cast<ui::Button*>(node)->setScale9Enabled(value);
  } else {
    WidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
  }
}

void ButtonLoader::onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                                         SceneReader* reader) {
  if (name == "zoomScale") {
    static_cast<ui::Button*>(node)->setZoomScale(value);
  } else {
    WidgetLoader::onHandlePropTypeFloat(node, parent, name, value, reader);
  }
}

TextLoader* TextLoader::create() { return autoreleased<TextLoader>(); }

Node* TextLoader::createNode(Node*, SceneReader*) { return ui::Text::create(); }

void TextLoader::onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                                      SceneReader* reader) {
  if (name == "textAreaSize") {
    static_cast<ui::Text*>(node)->setTextAreaSize(value);
  } else {
    WidgetLoader::onHandlePropTypeSize(node, parent, name, value, reader);
  }
}

void TextLoader::onHandlePropTypeLabelledInteger(Node* node, Node* parent, const std::string& name, int value,
                                                 SceneReader* reader) {
  const int clamped = std::clamp(value, 0, 2);
  if (name == "textHorizontalAlignment") {
    static_cast<ui::Text*>(node)->setTextHorizontalAlignment(static_cast<TextHAlignment>(clamped));
  } else if (name == "textVerticalAlignment") {
    static_cast<ui::Text*>(node)->setTextVerticalAlignment(static_cast<TextVAlignment>(clamped));
  } else {
    WidgetLoader::onHandlePropTypeLabelledInteger(node, parent, name, value, reader);
  }
}

void TextLoader::onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                                       SceneReader* reader) {
  if (name == "touchScaleChangeEnabled") {
    static_cast<ui::Text*>(node)->setTouchScaleChangeEnabled(value);
  } else {
    WidgetLoader::onHandlePropTypeCheck(node, parent, name, value, reader);
  }
}

}  // namespace platform
