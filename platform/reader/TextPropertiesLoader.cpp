#include "platform/reader/TextPropertiesLoader.h"

#include "platform/reader/SceneLoaders.h"
#include "platform/reader/WidgetLoaders.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

namespace platform {

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeString(const PropertyContext<std::string>& property) {
  if (property.name == "string") {
    static_cast<Target*>(property.node)->setString(property.value);
  } else {
    Base::onHandlePropTypeString(property);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeText(const PropertyContext<std::string>& property) {
  if (property.name == "string") {
    static_cast<Target*>(property.node)->setString(property.value);
  } else {
    Base::onHandlePropTypeText(property);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeFont(const PropertyContext<std::string>& property) {
  if (property.name == "fontName") {
    static_cast<Target*>(property.node)->setFontName(property.value);
  } else {
    Base::onHandlePropTypeFont(property);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeScaledFloat(const PropertyContext<float>& property) {
  if (property.name == "fontSize") {
    static_cast<Target*>(property.node)->setFontSize(property.value);
  } else {
    Base::onHandlePropTypeScaledFloat(property);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeColour(const PropertyContext<Color3B>& property) {
  if (property.name == "textColor") {
    static_cast<Target*>(property.node)->setTextColor(Color4B(property.value, 255));
  } else {
    Base::onHandlePropTypeColour(property);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeColour4(const PropertyContext<Color4B>& property) {
  if (property.name == "textColor") {
    static_cast<Target*>(property.node)->setTextColor(property.value);
  } else {
    Base::onHandlePropTypeColour4(property);
  }
}

template class TextPropertiesLoader<NodeLoader, Label>;
template class TextPropertiesLoader<WidgetLoader, ui::Text>;

}  // namespace platform
