#pragma once

#include "platform/reader/NodeLoader.h"

namespace platform {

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

}  // namespace platform
