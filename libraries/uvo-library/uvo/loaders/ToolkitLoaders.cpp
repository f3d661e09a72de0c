/*
 * Applies scene file properties to the toolkit's nodes. A handler deals with the property names it
 * knows and passes others to its base, so a property can travel from the button or text loader
 * through UiWidgetProperties and NodeV3Properties to the engine's loader. Some properties only set
 * state kept for the node, which a later property reads; a flag therefore has to be read before
 * the value it governs.
 */
#include "uvo/loaders/ToolkitLoaders.h"

#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uvo/loaders/UiWidgetCallback.h"

namespace uvo {

using platform::PropertyContext;

namespace {

template <class Loader>
Loader* autoreleasedLoader() {
  // The loader comes back autoreleased, so a caller that wants to keep it must retain it.
  auto* loader = new Loader();
  loader->autorelease();
  return loader;
}

}  // namespace

template <class Base>
void NodeV3Properties<Base>::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  if (property.name == "localZOrderOverridden") {
    // Only remembers the flag for this node; the z-order arrives as a property of its own.
    zOrderOverridden_.of(property.node) = property.value;
  } else {
    Base::onHandlePropTypeCheck(property);
  }
}

template <class Base>
void NodeV3Properties<Base>::onHandlePropTypeInteger(const PropertyContext<int>& property) {
  // A "localZOrder" is never passed to Base, even when the flag is off and the value is dropped.
  if (property.name != "localZOrder") {
    Base::onHandlePropTypeInteger(property);
    return;
  }
  // The editor writes a z-order for every node; only an overridden one is meant.
  if (zOrderOverridden_.of(property.node)) property.node->setLocalZOrder(property.value);
}

template <class Base>
void UiWidgetProperties<Base>::onHandlePropTypeBlock(const PropertyContext<platform::BlockData>& property) {
  if (property.name != "block") {
    NodeV3Properties<Base>::onHandlePropTypeBlock(property);
    return;
  }
  // The handler is left in this shared object when the selector is resolved and collected here
  // when the block property is applied, so the two steps must follow each other for the same
  // widget.
  auto* pending = detail::UiWidgetCallback::getInstance();
  auto* widget = static_cast<platform::ui::Widget*>(property.node);
  // The pending callback belongs to this property only when the reader resolved its
  // selector just now; anything older is dropped.
  if (property.value.callback && pending->getActiveTouchCallback()) {
    // The touch handler is tried first because the callback in the property may be just the empty
    // placeholder from selector resolving. Attaching that one would leave the widget without a
    // working handler.
    widget->addTouchEventListener(pending->getActiveTouchCallback());
  } else if (property.value.callback && pending->getActiveClickCallback()) {
    widget->addClickEventListener(pending->getActiveClickCallback());
  } else {
    NodeV3Properties<Base>::onHandlePropTypeBlock(property);
  }
  // Clears after every "block" property, even one without a callback; otherwise the next widget
  // could pick up this one's handler.
  pending->clear();
}

// The template bodies are in this source file, so a further base loader needs its own
// instantiation here before code elsewhere can link against it.
template class NodeV3Properties<platform::NodeLoader>;
template class NodeV3Properties<platform::SpriteLoader>;
template class UiWidgetProperties<platform::WidgetLoader>;
template class UiWidgetProperties<platform::ButtonLoader>;
template class UiWidgetProperties<platform::TextLoader>;
template class UiWidgetProperties<platform::LayoutLoader>;
template class UiWidgetProperties<platform::ScrollViewLoader>;

NodeV3Loader* NodeV3Loader::create() { return autoreleasedLoader<NodeV3Loader>(); }
SpriteV3Loader* SpriteV3Loader::create() { return autoreleasedLoader<SpriteV3Loader>(); }
UiWidgetLoader* UiWidgetLoader::create() { return autoreleasedLoader<UiWidgetLoader>(); }
UiButtonLoader* UiButtonLoader::create() { return autoreleasedLoader<UiButtonLoader>(); }
UiTextLoader* UiTextLoader::create() { return autoreleasedLoader<UiTextLoader>(); }
UiLayoutLoader* UiLayoutLoader::create() { return autoreleasedLoader<UiLayoutLoader>(); }
UiScrollViewLoader* UiScrollViewLoader::create() { return autoreleasedLoader<UiScrollViewLoader>(); }

// Buttons

void UiButtonLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  if (property.name == "normalSpriteFrameEnabled" || property.name == "pressedSpriteFrameEnabled" ||
      property.name == "disabledSpriteFrameEnabled") {
    // Stored inverted, and as one flag for all three states. Each of these checks governs the
    // state pictures read after it until the next check: normal off, then pressed on, skips only
    // the pictures read between the two.
    spriteFrameDisabled_.of(property.node) = !property.value;
  } else {
    UiWidgetProperties::onHandlePropTypeCheck(property);
  }
}

void UiButtonLoader::onHandlePropTypeSpriteFrame(
    const PropertyContext<platform::scene_file::SpriteFrameValue>& property) {
  const bool statePicture = property.name == "normalSpriteFrame" || property.name == "pressedSpriteFrame" ||
                            property.name == "disabledSpriteFrame";
  // Only the three state pictures can be skipped; other sprite frames go on to the base whatever
  // the flag says.
  if (statePicture && spriteFrameDisabled_.of(property.node)) return;
  UiWidgetProperties::onHandlePropTypeSpriteFrame(property);
}

void UiButtonLoader::onHandlePropTypePoint(const PropertyContext<platform::Vec2>& property) {
  if (property.name == "titleAnchorPoint") {
    // Moves the anchor of the title inside the button, not that of the button itself.
    static_cast<platform::ui::Button*>(property.node)->getTitleRenderer()->setAnchorPoint(property.value);
  } else {
    UiWidgetProperties::onHandlePropTypePoint(property);
  }
}

// Texts

template <class T>
bool UiTextLoader::keepEffect(const PropertyContext<T>& property,
                              std::initializer_list<std::pair<std::string_view, T Effects::*>> fields) {
  // The list pairs property names with fields of type T, and the matching field is written for
  // this node. "shadowOpacity" with 128 sets that node's shadowOpacity and returns true; an
  // unlisted name returns false, and the caller passes the property to its base.
  for (const auto& [name, field] : fields) {
    if (property.name != name) continue;
    effects_.of(property.node).*field = property.value;
    return true;
  }
  return false;
}

void UiTextLoader::onHandlePropTypeCheck(const PropertyContext<bool>& property) {
  if (!keepEffect(property, {{"shadowEnabled", &Effects::shadowEnabled}, {"outlineEnabled", &Effects::outlineEnabled}}))
    UiWidgetProperties::onHandlePropTypeCheck(property);
}

void UiTextLoader::onHandlePropTypeColour(const PropertyContext<platform::Color3B>& property) {
  if (!keepEffect(property, {{"shadowColor", &Effects::shadowColor}, {"outlineColor", &Effects::outlineColor}}))
    UiWidgetProperties::onHandlePropTypeColour(property);
}

void UiTextLoader::onHandlePropTypeByte(const PropertyContext<std::uint8_t>& property) {
  if (!keepEffect(property, {{"shadowOpacity", &Effects::shadowOpacity}, {"outlineOpacity", &Effects::outlineOpacity}}))
    UiWidgetProperties::onHandlePropTypeByte(property);
}

void UiTextLoader::onHandlePropTypePoint(const PropertyContext<platform::Vec2>& property) {
  if (!keepEffect(property, {{"shadowOffset", &Effects::shadowOffset}}))
    UiWidgetProperties::onHandlePropTypePoint(property);
}

void UiTextLoader::onHandlePropTypeInteger(const PropertyContext<int>& property) {
  auto* text = static_cast<platform::ui::Text*>(property.node);
  const Effects& effects = effects_.of(property.node);
  // The blur radius is what switches the shadow on: colour, opacity and offset were only stored
  // until now and are applied together with it. Any of them read after this point is stored but
  // does not change the shadow.
  if (property.name == "shadowBlurRadius") {
    if (effects.shadowEnabled) {
      text->enableShadow(platform::Color4B(effects.shadowColor, effects.shadowOpacity), effects.shadowOffset,
                         property.value);
    }
  } else if (property.name == "outlineSize") {
    // The size plays the same part for the outline. With outlineEnabled set, a size of 2 calls
    // enableOutline() with the stored colour and opacity and 2; without it the size is dropped and
    // does not reach the base.
    if (effects.outlineEnabled) {
      text->enableOutline(platform::Color4B(effects.outlineColor, effects.outlineOpacity), property.value);
    }
  } else {
    UiWidgetProperties::onHandlePropTypeInteger(property);
  }
}

}  // namespace uvo
