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
  void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                             SceneReader* reader) override;
  void onHandlePropTypeLabelledInteger(Node* node, Node* parent, const std::string& name, int value,
                                       SceneReader* reader) override;
  void onHandlePropTypePoint(Node* node, Node* parent, const std::string& name, const Vec2& value,
                             SceneReader* reader) override;
  void onHandlePropTypeBlock(Node* node, Node* parent, const std::string& name, const BlockData& value,
                             SceneReader* reader) override;
  void onHandlePropTypeBlockControl(Node* node, Node* parent, const std::string& name,
                                    const BlockControlData& value, SceneReader* reader) override;
};

// "UILayout": "backgroundColor" (colour), "backgroundColorOpacity" (byte),
// "clippingEnabled" (check); the rest as a widget.
class LayoutLoader : public WidgetLoader {
 public:
  static LayoutLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeColour(Node* node, Node* parent, const std::string& name, const Color3B& value,
                              SceneReader* reader) override;
  void onHandlePropTypeByte(Node* node, Node* parent, const std::string& name, std::uint8_t value,
                            SceneReader* reader) override;
  void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                             SceneReader* reader) override;
};

// "UIScrollView" (a vertical scroll view): "innerContainerSize" (size),
// "bounceEnabled", "inertiaScrollEnabled", "scrollBarEnabled" (check), "direction"
// (labelledInteger: 0 none, 1 vertical); the rest as a layout.
class ScrollViewLoader : public LayoutLoader {
 public:
  static ScrollViewLoader* create();
  Node* createNode(Node* parent, SceneReader* reader) override;

 protected:
  void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                            SceneReader* reader) override;
  void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                             SceneReader* reader) override;
  void onHandlePropTypeLabelledInteger(Node* node, Node* parent, const std::string& name, int value,
                                       SceneReader* reader) override;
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
  void onHandlePropTypeSpriteFrame(Node* node, Node* parent, const std::string& name,
                                   const scene_file::SpriteFrameValue& value, SceneReader* reader) override;
  void onHandlePropTypeString(Node* node, Node* parent, const std::string& name, const std::string& value,
                              SceneReader* reader) override;
  void onHandlePropTypeText(Node* node, Node* parent, const std::string& name, const std::string& value,
                            SceneReader* reader) override;
  void onHandlePropTypeFont(Node* node, Node* parent, const std::string& name, const std::string& value,
                            SceneReader* reader) override;
  void onHandlePropTypeScaledFloat(Node* node, Node* parent, const std::string& name, float value,
                                   SceneReader* reader) override;
  void onHandlePropTypeColour(Node* node, Node* parent, const std::string& name, const Color3B& value,
                              SceneReader* reader) override;
  void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                             SceneReader* reader) override;
  void onHandlePropTypeFloat(Node* node, Node* parent, const std::string& name, float value,
                             SceneReader* reader) override;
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
  void onHandlePropTypeSize(Node* node, Node* parent, const std::string& name, const Size& value,
                            SceneReader* reader) override;
  void onHandlePropTypeLabelledInteger(Node* node, Node* parent, const std::string& name, int value,
                                       SceneReader* reader) override;
  void onHandlePropTypeCheck(Node* node, Node* parent, const std::string& name, bool value,
                             SceneReader* reader) override;
};

}  // namespace platform
