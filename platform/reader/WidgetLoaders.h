#pragma once

#include "platform/reader/NodeLoader.h"
#include "platform/reader/TextPropertiesLoader.h"

namespace platform {
namespace ui {
class Text;
}  // namespace ui

// "UIWidget": "enabled", "bright", "highlighted", "touchEnabled", "swallowTouches",
// "propagateTouchEvents", "ignoreContentAdaptWithSize", "focusEnabled" (check);
// "sizeType", "positionType" (labelledInteger: 1 = percent, which takes the
// percentage from the current size or position against the parent's size);
// "sizePercent", "positionPercent" (point, 0 to 1); "block" (the click listener)
// and "blockControl" (the touch listener, for the touch phases in the event mask,
// bit 1 << phase, or all phases for 0).
class WidgetLoader : public NodeLoader {
 public:
  static WidgetLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeCheck(const PropertyContext<bool>& property) override;
  void onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) override;
  void onHandlePropTypePoint(const PropertyContext<Vec2>& property) override;
  void onHandlePropTypeBlock(const PropertyContext<BlockData>& property) override;
  void onHandlePropTypeBlockControl(const PropertyContext<BlockControlData>& property) override;
};

// "UILayout": "backgroundColor" (colour), "backgroundColorOpacity" (byte),
// "clippingEnabled" (check); the rest as a widget.
class LayoutLoader : public WidgetLoader {
 public:
  static LayoutLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeColour(const PropertyContext<Color3B>& property) override;
  void onHandlePropTypeByte(const PropertyContext<std::uint8_t>& property) override;
  void onHandlePropTypeCheck(const PropertyContext<bool>& property) override;
};

// "UIScrollView" (a vertical scroll view): "innerContainerSize" (size),
// "bounceEnabled", "inertiaScrollEnabled", "scrollBarEnabled" (check), "direction"
// (labelledInteger: 0 none, 1 vertical); the rest as a layout.
class ScrollViewLoader : public LayoutLoader {
 public:
  static ScrollViewLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeSize(const PropertyContext<Size>& property) override;
  void onHandlePropTypeCheck(const PropertyContext<bool>& property) override;
  void onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) override;
};

// "UIButton": "normalSpriteFrame", "pressedSpriteFrame", "disabledSpriteFrame"
// (spriteFrame: a sheet frame, or an image file without a sheet), "titleText"
// (string or text), "titleFontName" (font), "titleFontSize" (scaledFloat),
// "titleColor" (colour), "pressedActionEnabled", "scale9Enabled" (check),
// "zoomScale" (float); the rest as a widget.
class ButtonLoader : public WidgetLoader {
 public:
  static ButtonLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeSpriteFrame(const PropertyContext<scene_file::SpriteFrameValue>& property) override;
  void onHandlePropTypeString(const PropertyContext<std::string>& property) override;
  void onHandlePropTypeText(const PropertyContext<std::string>& property) override;
  void onHandlePropTypeFont(const PropertyContext<std::string>& property) override;
  void onHandlePropTypeScaledFloat(const PropertyContext<float>& property) override;
  void onHandlePropTypeColour(const PropertyContext<Color3B>& property) override;
  void onHandlePropTypeCheck(const PropertyContext<bool>& property) override;
  void onHandlePropTypeFloat(const PropertyContext<float>& property) override;
};

extern template class TextPropertiesLoader<WidgetLoader, ui::Text>;

// "UIText": "string", "fontName", "fontSize", "textColor" as every text (see
// TextPropertiesLoader); "textAreaSize" (size), "textHorizontalAlignment",
// "textVerticalAlignment" (labelledInteger), "touchScaleChangeEnabled" (check);
// the rest as a widget.
class TextLoader : public TextPropertiesLoader<WidgetLoader, ui::Text> {
 public:
  static TextLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeSize(const PropertyContext<Size>& property) override;
  void onHandlePropTypeLabelledInteger(const PropertyContext<int>& property) override;
  void onHandlePropTypeCheck(const PropertyContext<bool>& property) override;
};

}  // namespace platform
