#include "platform/reader/TextPropertiesLoader.h"

#include "platform/reader/SceneLoaders.h"
#include "platform/reader/WidgetLoaders.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

namespace platform {

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeString(Node* node, Node* parent, const std::string& name,
                                                                const std::string& value, SceneReader* reader) {
  if (name == "string") {
    static_cast<Target*>(node)->setString(value);
  } else {
    Base::onHandlePropTypeString(node, parent, name, value, reader);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeText(Node* node, Node* parent, const std::string& name,
                                                              const std::string& value, SceneReader* reader) {
  if (name == "string") {
    static_cast<Target*>(node)->setString(value);
  } else {
    Base::onHandlePropTypeText(node, parent, name, value, reader);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeFont(Node* node, Node* parent, const std::string& name,
                                                              const std::string& value, SceneReader* reader) {
  if (name == "fontName") {
    static_cast<Target*>(node)->setFontName(value);
  } else {
    Base::onHandlePropTypeFont(node, parent, name, value, reader);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeScaledFloat(Node* node, Node* parent,
                                                                     const std::string& name, float value,
                                                                     SceneReader* reader) {
  if (name == "fontSize") {
    static_cast<Target*>(node)->setFontSize(value);
  } else {
    Base::onHandlePropTypeScaledFloat(node, parent, name, value, reader);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeColour(Node* node, Node* parent, const std::string& name,
                                                                const Color3B& value, SceneReader* reader) {
  if (name == "textColor") {
    static_cast<Target*>(node)->setTextColor(Color4B(value, 255));
  } else {
    Base::onHandlePropTypeColour(node, parent, name, value, reader);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeColour4(Node* node, Node* parent, const std::string& name,
                                                                 const Color4B& value, SceneReader* reader) {
  if (name == "textColor") {
    static_cast<Target*>(node)->setTextColor(value);
  } else {
    Base::onHandlePropTypeColour4(node, parent, name, value, reader);
  }
}

template class TextPropertiesLoader<NodeLoader, Label>;
template class TextPropertiesLoader<WidgetLoader, ui::Text>;

}  // namespace platform
