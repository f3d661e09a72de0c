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

void WidgetLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  ui::Widget* w = widget(property.node);
  if (property.name == "enabled") {
    w->setEnabled(property.value);
  } else if (property.name == "bright") {
    w->setBright(property.value);
  } else if (property.name == "highlighted") {
    w->setHighlighted(property.value);
  } else if (property.name == "touchEnabled") {
    w->setTouchEnabled(property.value);
  } else if (property.name == "swallowTouches") {
    w->setSwallowTouches(property.value);
  } else if (property.name == "propagateTouchEvents") {
    w->setPropagateTouchEvents(property.value);
  } else if (property.name == "ignoreContentAdaptWithSize") {
    w->ignoreContentAdaptWithSize(property.value);
  } else if (property.name == "focusEnabled") {
    w->setFocusEnabled(property.value);
  } else {
    NodeLoader::onHandlePropTypeCheck(property);
  }
}

void WidgetLoader::onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) {
  ui::Widget* w = widget(property.node);
  const bool percent = property.value == 1;
  if (property.name == "sizeType") {
    if (percent) {
      const Size& size = w->getContentSize();
      w->setSizePercent(ratio({size.width, size.height}, parentSizeOf(property.parent, property.reader)));
    }
    w->setSizeType(percent ? ui::Widget::SizeType::Percent : ui::Widget::SizeType::Absolute);
  } else if (property.name == "positionType") {
    if (percent) w->setPositionPercent(ratio(w->getPosition(), parentSizeOf(property.parent, property.reader)));
    w->setPositionType(percent ? ui::Widget::PositionType::Percent : ui::Widget::PositionType::Absolute);
  } else {
    NodeLoader::onHandlePropTypeLabelledInteger(property);
  }
}

void WidgetLoader::onHandlePropTypePoint(const PropertyContext<Vec2>& property) {
  if (property.name == "sizePercent") {
    widget(property.node)->setSizePercent(property.value);
  } else if (property.name == "positionPercent") {
    widget(property.node)->setPositionPercent(property.value);
  } else {
    NodeLoader::onHandlePropTypePoint(property);
  }
}

void WidgetLoader::onHandlePropTypeBlock(const PropertyContext<BlockData>& property) {
  if (property.name != "block") {
    NodeLoader::onHandlePropTypeBlock(property);
    return;
  }
  if (property.value.callback) widget(property.node)->addClickEventListener(property.value.callback);
}

void WidgetLoader::onHandlePropTypeBlockControl(const PropertyContext<BlockControlData>& property) {
  if (property.name != "block") {
    NodeLoader::onHandlePropTypeBlockControl(property);
    return;
  }
  if (!property.value.callback) return;
  widget(property.node)
      ->addTouchEventListener([callback = property.value.callback, mask = property.value.controlEvents](
                                  Ref* sender, ui::Widget::TouchEventType type) {
        const int phase = static_cast<int>(type);
        if (mask == 0 || (mask & (1 << phase)) != 0) callback(sender, phase);
      });
}

LayoutLoader* LayoutLoader::create() { return autoreleased<LayoutLoader>(); }

Node* LayoutLoader::createNode(Node*, SceneReader*) { return ui::Layout::create(); }

void LayoutLoader::onHandlePropTypeColour(const PropertyContext<Color3B>& property) {
  if (property.name == "backgroundColor") {
    static_cast<ui::Layout*>(property.node)->setBackGroundColor(property.value);
  } else {
    WidgetLoader::onHandlePropTypeColour(property);
  }
}

void LayoutLoader::onHandlePropTypeByte(const PropertyContext<std::uint8_t>& property) {
  if (property.name == "backgroundColorOpacity") {
    static_cast<ui::Layout*>(property.node)->setBackGroundColorOpacity(property.value);
  } else {
    WidgetLoader::onHandlePropTypeByte(property);
  }
}

void LayoutLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  if (property.name == "clippingEnabled") {
    static_cast<ui::Layout*>(property.node)->setClippingEnabled(property.value);
  } else {
    WidgetLoader::onHandlePropTypeCheck(property);
  }
}

ScrollViewLoader* ScrollViewLoader::create() { return autoreleased<ScrollViewLoader>(); }

Node* ScrollViewLoader::createNode(Node*, SceneReader*) { return ui::ScrollView::create(); }

void ScrollViewLoader::onHandlePropTypeSize(const PropertyContext<Size>& property) {
  if (property.name == "innerContainerSize") {
    static_cast<ui::ScrollView*>(property.node)->setInnerContainerSize(property.value);
  } else {
    LayoutLoader::onHandlePropTypeSize(property);
  }
}

void ScrollViewLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  auto* view = static_cast<ui::ScrollView*>(property.node);
  if (property.name == "bounceEnabled") {
    view->setBounceEnabled(property.value);
  } else if (property.name == "inertiaScrollEnabled") {
    view->setInertiaScrollEnabled(property.value);
  } else if (property.name == "scrollBarEnabled") {
    view->setScrollBarEnabled(property.value);
  } else {
    LayoutLoader::onHandlePropTypeCheck(property);
  }
}

void ScrollViewLoader::onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) {
  if (property.name == "direction") {
    static_cast<ui::ScrollView*>(property.node)
        ->setDirection(property.value == 1 ? ui::ScrollView::Direction::Vertical : ui::ScrollView::Direction::None);
  } else {
    LayoutLoader::onHandlePropTypeLabelledInteger(property);
  }
}

ButtonLoader* ButtonLoader::create() { return autoreleased<ButtonLoader>(); }

Node* ButtonLoader::createNode(Node*, SceneReader*) { return ui::Button::create(); }

void ButtonLoader::onHandlePropTypeSpriteFrame(const PropertyContext<scene_file::SpriteFrameValue>& property) {
  auto* button = static_cast<ui::Button*>(property.node);
  using Load = void (ui::Button::*)(const std::string&, ui::Widget::TextureResType);
  Load load = nullptr;
  if (property.name == "normalSpriteFrame") load = &ui::Button::loadTextureNormal;
  if (property.name == "pressedSpriteFrame") load = &ui::Button::loadTexturePressed;
  if (property.name == "disabledSpriteFrame") load = &ui::Button::loadTextureDisabled;
  if (load == nullptr) {
    WidgetLoader::onHandlePropTypeSpriteFrame(property);
    return;
  }
  if (property.value.frame.empty()) return;
  if (property.value.sheet.empty()) {
    (button->*load)(property.reader->pathInRoot(property.value.frame), ui::Widget::TextureResType::Local);
    return;
  }
  loadSpriteSheet(property.value.sheet, property.reader);
  (button->*load)(property.value.frame, ui::Widget::TextureResType::Plist);
}

void ButtonLoader::onHandlePropTypeString(const PropertyContext<std::string>& property) {
  if (property.name == "titleText") {
    static_cast<ui::Button*>(property.node)->setTitleText(property.value);
  } else {
    WidgetLoader::onHandlePropTypeString(property);
  }
}

void ButtonLoader::onHandlePropTypeText(const PropertyContext<std::string>& property) {
  if (property.name == "titleText") {
    static_cast<ui::Button*>(property.node)->setTitleText(property.value);
  } else {
    WidgetLoader::onHandlePropTypeText(property);
  }
}

void ButtonLoader::onHandlePropTypeFont(const PropertyContext<std::string>& property) {
  if (property.name == "titleFontName") {
    static_cast<ui::Button*>(property.node)->setTitleFontName(property.value);
  } else {
    WidgetLoader::onHandlePropTypeFont(property);
  }
}

void ButtonLoader::onHandlePropTypeScaledFloat(const PropertyContext<float>& property) {
  if (property.name == "titleFontSize") {
    static_cast<ui::Button*>(property.node)->setTitleFontSize(property.value);
  } else {
    WidgetLoader::onHandlePropTypeScaledFloat(property);
  }
}

void ButtonLoader::onHandlePropTypeColour(const PropertyContext<Color3B>& property) {
  if (property.name == "titleColor") {
    static_cast<ui::Button*>(property.node)->setTitleColor(property.value);
  } else {
    WidgetLoader::onHandlePropTypeColour(property);
  }
}

void ButtonLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  if (property.name == "pressedActionEnabled") {
    static_cast<ui::Button*>(property.node)->setPressedActionEnabled(property.value);
  } else if (property.name == "scale9Enabled") {
    static_cast<ui::Button*>(property.node)->setScale9Enabled(property.value);
  } else {
    WidgetLoader::onHandlePropTypeCheck(property);
  }
}

void ButtonLoader::onHandlePropTypeFloat(const PropertyContext<float>& property) {
  if (property.name == "zoomScale") {
    static_cast<ui::Button*>(property.node)->setZoomScale(property.value);
  } else {
    WidgetLoader::onHandlePropTypeFloat(property);
  }
}

TextLoader* TextLoader::create() { return autoreleased<TextLoader>(); }

Node* TextLoader::createNode(Node*, SceneReader*) { return ui::Text::create(); }

void TextLoader::onHandlePropTypeSize(const PropertyContext<Size>& property) {
  if (property.name == "textAreaSize") {
    static_cast<ui::Text*>(property.node)->setTextAreaSize(property.value);
  } else {
    WidgetLoader::onHandlePropTypeSize(property);
  }
}

void TextLoader::onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) {
  const int clamped = std::clamp(property.value, 0, 2);
  if (property.name == "textHorizontalAlignment") {
    static_cast<ui::Text*>(property.node)->setTextHorizontalAlignment(static_cast<TextHAlignment>(clamped));
  } else if (property.name == "textVerticalAlignment") {
    static_cast<ui::Text*>(property.node)->setTextVerticalAlignment(static_cast<TextVAlignment>(clamped));
  } else {
    WidgetLoader::onHandlePropTypeLabelledInteger(property);
  }
}

void TextLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  if (property.name == "touchScaleChangeEnabled") {
    static_cast<ui::Text*>(property.node)->setTouchScaleChangeEnabled(property.value);
  } else {
    WidgetLoader::onHandlePropTypeCheck(property);
  }
}

}  // namespace platform
