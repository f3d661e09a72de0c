#pragma once

#include <string>

#include "platform/reader/NodeLoader.h"

namespace platform {

// The properties a label and a text widget read alike: "string" (string or text),
// "fontName" (font), "fontSize" (scaledFloat) and "textColor" (colour, opaque, or
// colour4). `Target` is the node class; every other name goes on to `Base`.
// Made for Label and ui::Text only (see TextPropertiesLoader.cpp).
template <typename Base, typename Target>
class TextPropertiesLoader : public Base {
 protected:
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
  void onHandlePropTypeColour4(Node* node, Node* parent, const std::string& name, const Color4B& value,
                               SceneReader* reader) override;
};

}  // namespace platform
