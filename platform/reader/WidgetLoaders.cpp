/*
 * Turns the properties of a scene file into calls on widgets, layouts, scroll views, buttons and
 * texts. A loader first creates its node, then receives the properties one by one through a
 * handler for each value type. A handler tries the names of its own class, mostly through a table
 * of setters, and passes other names to its parent class, ending in NodeLoader. The handlers keep
 * no state of their own: the node, its parent, the reader and the value arrive in the property
 * context.
 */
#include "platform/reader/WidgetLoaders.h"

#include <algorithm>

#include "platform/reader/NamedSetters.h"
#include "platform/reader/SceneLoaders.h"
#include "platform/reader/SceneReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace platform {
namespace {

// The cast is unchecked, so it relies on createNode having made a ui::Widget or a class derived
// from it. A new loader derived from WidgetLoader must keep to that.
ui::Widget* widget(Node* node) { return static_cast<ui::Widget*>(node); }

// A node without a parent is measured against the container size of the reader, so percentages
// work for the root of a scene as well.
Size parentSizeOf(Node* parent, SceneReader* reader) {
  return parent != nullptr ? parent->getContentSize() : reader->getRootContainerSize();
}

// Gives a fraction, not a number out of 100: (50, 20) in a parent of 200 by 80 gives (0.25, 0.25).
// An axis on which the parent has no extent gives 0, which avoids a division by zero.
Vec2 ratio(Vec2 value, const Size& parent) {
  return {parent.width > 0 ? value.x / parent.width : 0.0f, parent.height > 0 ? value.y / parent.height : 0.0f};
}

// A title given as a plain string or as a string-table text.
constexpr NamedSetter<ui::Button, const std::string&> kButtonTitle[] = {{"titleText", &ui::Button::setTitleText}};

}  // namespace

WidgetLoader* WidgetLoader::create() { return autoreleased<WidgetLoader>(); }

Node* WidgetLoader::createNode(Node*, SceneReader*) { return ui::Widget::create(); }

void WidgetLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  static constexpr NamedSetter<ui::Widget, bool> kSetters[] = {
      {"enabled", &ui::Widget::setEnabled},
      {"bright", &ui::Widget::setBright},
      {"highlighted", &ui::Widget::setHighlighted},
      {"touchEnabled", &ui::Widget::setTouchEnabled},
      {"swallowTouches", &ui::Widget::setSwallowTouches},
      {"propagateTouchEvents", &ui::Widget::setPropagateTouchEvents},
      {"ignoreContentAdaptWithSize", &ui::Widget::ignoreContentAdaptWithSize},
      {"focusEnabled", &ui::Widget::setFocusEnabled}};
  // The parent handler is called by its qualified name; a plain call would be virtual and come
  // straight back to the most derived handler.
  if (!setByName(property, kSetters)) NodeLoader::onHandlePropTypeCheck(property);
}

void WidgetLoader::onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) {
  ui::Widget* w = widget(property.node);
  // Only 1 selects percent; 0 and any other number select absolute.
  const bool percent = property.value == 1;
  if (property.name == "sizeType") {
    if (percent) {
      // The fraction is taken from the size the widget has at this moment, so a size set by a
      // later property is not counted in it. It is stored before the type changes, so that the
      // percent mode starts with a fraction matching the current size. A width of 60 in a parent
      // 240 wide gives 0.25.
      const Size& size = w->getContentSize();
      w->setSizePercent(ratio({size.width, size.height}, parentSizeOf(property.parent, property.reader)));
    }
    w->setSizeType(percent ? ui::Widget::SizeType::Percent : ui::Widget::SizeType::Absolute);
  } else if (property.name == "positionType") {
    // Works as for the size, with the current position: x = 30 in a parent 120 wide is stored as
    // 0.25. Switching to absolute leaves the stored fraction alone.
    if (percent) w->setPositionPercent(ratio(w->getPosition(), parentSizeOf(property.parent, property.reader)));
    w->setPositionType(percent ? ui::Widget::PositionType::Percent : ui::Widget::PositionType::Absolute);
  } else {
    NodeLoader::onHandlePropTypeLabelledInteger(property);
  }
}

void WidgetLoader::onHandlePropTypePoint(const PropertyContext<Vec2>& property) {
  static constexpr NamedSetter<ui::Widget, const Vec2&> kSetters[] = {
      {"sizePercent", &ui::Widget::setSizePercent}, {"positionPercent", &ui::Widget::setPositionPercent}};
  // The values go to the setters as they stand, without the division that the percent types above
  // perform, so the scene file must hold fractions of the parent.
  if (!setByName(property, kSetters)) NodeLoader::onHandlePropTypePoint(property);
}

void WidgetLoader::onHandlePropTypeBlock(const PropertyContext<BlockData>& property) {
  if (property.name != "block") {
    NodeLoader::onHandlePropTypeBlock(property);
    return;
  }
  // An empty callback adds no listener, so there is nothing uncallable left to run when the click
  // comes.
  if (property.value.callback) widget(property.node)->addClickEventListener(property.value.callback);
}

void WidgetLoader::onHandlePropTypeBlockControl(const PropertyContext<BlockControlData>& property) {
  if (property.name != "block") {
    NodeLoader::onHandlePropTypeBlockControl(property);
    return;
  }
  if (!property.value.callback) return;
  // The listener runs after this handler has returned, so it holds its own copies of the callback
  // and the mask instead of a reference to the property context.
  widget(property.node)
      ->addTouchEventListener([callback = property.value.callback, mask = property.value.controlEvents](
                                  Ref* sender, ui::Widget::TouchEventType type) {
        const int phase = static_cast<int>(type);
        // The numeric value of the touch phase picks the bit. Mask 5 has bits 0 and 2 set, so
        // phases 0 and 2 reach the callback and phase 1 is dropped. The order of the
        // TouchEventType values is therefore part of the file format.
        if (mask == 0 || (mask & (1 << phase)) != 0) callback(sender, phase);
      });
}

LayoutLoader* LayoutLoader::create() { return autoreleased<LayoutLoader>(); }

Node* LayoutLoader::createNode(Node*, SceneReader*) { return ui::Layout::create(); }

void LayoutLoader::onHandlePropTypeColour(const PropertyContext<Color3B>& property) {
  static constexpr NamedSetter<ui::Layout, const Color3B&> kSetters[] = {
      {"backgroundColor", &ui::Layout::setBackGroundColor}};
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeColour(property);
}

void LayoutLoader::onHandlePropTypeByte(const PropertyContext<std::uint8_t>& property) {
  static constexpr NamedSetter<ui::Layout, std::uint8_t> kSetters[] = {
      {"backgroundColorOpacity", &ui::Layout::setBackGroundColorOpacity}};
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeByte(property);
}

void LayoutLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  static constexpr NamedSetter<ui::Layout, bool> kSetters[] = {{"clippingEnabled", &ui::Layout::setClippingEnabled}};
  // Names of the plain widget, such as "touchEnabled", are not in this table and are found one
  // step further up, in WidgetLoader.
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeCheck(property);
}

ScrollViewLoader* ScrollViewLoader::create() { return autoreleased<ScrollViewLoader>(); }

Node* ScrollViewLoader::createNode(Node*, SceneReader*) { return ui::ScrollView::create(); }

void ScrollViewLoader::onHandlePropTypeSize(const PropertyContext<Size>& property) {
  static constexpr NamedSetter<ui::ScrollView, const Size&> kSetters[] = {
      {"innerContainerSize", &ui::ScrollView::setInnerContainerSize}};
  // The next stop is LayoutLoader, not WidgetLoader; skipping it would lose whatever the layout
  // level handles for scroll views.
  if (!setByName(property, kSetters)) LayoutLoader::onHandlePropTypeSize(property);
}

void ScrollViewLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  static constexpr NamedSetter<ui::ScrollView, bool> kSetters[] = {
      {"bounceEnabled", &ui::ScrollView::setBounceEnabled},
      {"inertiaScrollEnabled", &ui::ScrollView::setInertiaScrollEnabled},
      {"scrollBarEnabled", &ui::ScrollView::setScrollBarEnabled}};
  if (!setByName(property, kSetters)) LayoutLoader::onHandlePropTypeCheck(property);
}

void ScrollViewLoader::onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) {
  if (property.name == "direction") {
    // Any value but 1 gives None, so a file with direction 2 produces a view without a scroll
    // direction.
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
  // The three names differ only in the button method they need, so the name picks a member pointer
  // and the loading below is written once. A pointer still null means that the name is not a
  // button image, and the property goes up the chain.
  Load load = nullptr;
  if (property.name == "normalSpriteFrame") load = &ui::Button::loadTextureNormal;
  if (property.name == "pressedSpriteFrame") load = &ui::Button::loadTexturePressed;
  if (property.name == "disabledSpriteFrame") load = &ui::Button::loadTextureDisabled;
  if (load == nullptr) {
    WidgetLoader::onHandlePropTypeSpriteFrame(property);
    return;
  }
  // The name was recognised but no picture was given, so the button keeps the image it has and the
  // property is not passed on.
  if (property.value.frame.empty()) return;
  // Without a sheet the frame is the name of an image file, which is looked up under the root path
  // of the reader.
  if (property.value.sheet.empty()) {
    (button->*load)(property.reader->pathInRoot(property.value.frame), ui::Widget::TextureResType::Local);
    return;
  }
  // The sheet must be loaded before the button asks for the frame, because the frame is then found
  // by its name alone.
  loadSpriteSheet(property.value.sheet, property.reader);
  (button->*load)(property.value.frame, ui::Widget::TextureResType::Plist);
}

void ButtonLoader::onHandlePropTypeString(const PropertyContext<std::string>& property) {
  if (!setByName(property, kButtonTitle)) WidgetLoader::onHandlePropTypeString(property);
}

void ButtonLoader::onHandlePropTypeText(const PropertyContext<std::string>& property) {
  if (!setByName(property, kButtonTitle)) WidgetLoader::onHandlePropTypeText(property);
}

void ButtonLoader::onHandlePropTypeFont(const PropertyContext<std::string>& property) {
  static constexpr NamedSetter<ui::Button, const std::string&> kSetters[] = {
      {"titleFontName", &ui::Button::setTitleFontName}};
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeFont(property);
}

void ButtonLoader::onHandlePropTypeScaledFloat(const PropertyContext<float>& property) {
  static constexpr NamedSetter<ui::Button, float> kSetters[] = {{"titleFontSize", &ui::Button::setTitleFontSize}};
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeScaledFloat(property);
}

void ButtonLoader::onHandlePropTypeColour(const PropertyContext<Color3B>& property) {
  static constexpr NamedSetter<ui::Button, const Color3B&> kSetters[] = {{"titleColor", &ui::Button::setTitleColor}};
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeColour(property);
}

void ButtonLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  static constexpr NamedSetter<ui::Button, bool> kSetters[] = {
      {"pressedActionEnabled", &ui::Button::setPressedActionEnabled}, {"scale9Enabled", &ui::Button::setScale9Enabled}};
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeCheck(property);
}

void ButtonLoader::onHandlePropTypeFloat(const PropertyContext<float>& property) {
  static constexpr NamedSetter<ui::Button, float> kSetters[] = {{"zoomScale", &ui::Button::setZoomScale}};
  // The zoom factor arrives as a plain float, while the title size above comes as a scaledFloat;
  // the value type in the file decides which handler sees a property.
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeFloat(property);
}

TextLoader* TextLoader::create() { return autoreleased<TextLoader>(); }

Node* TextLoader::createNode(Node*, SceneReader*) { return ui::Text::create(); }

void TextLoader::onHandlePropTypeSize(const PropertyContext<Size>& property) {
  static constexpr NamedSetter<ui::Text, const Size&> kSetters[] = {{"textAreaSize", &ui::Text::setTextAreaSize}};
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeSize(property);
}

void TextLoader::onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) {
  // Limits the number to the range 0 to 2 before it is cast to an alignment: -1 becomes 0 and 7
  // becomes 2. Names that are not alignments go on with the original property, so "sizeType" still
  // sees the unclamped value.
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
  static constexpr NamedSetter<ui::Text, bool> kSetters[] = {
      {"touchScaleChangeEnabled", &ui::Text::setTouchScaleChangeEnabled}};
  if (!setByName(property, kSetters)) WidgetLoader::onHandlePropTypeCheck(property);
}

}  // namespace platform
