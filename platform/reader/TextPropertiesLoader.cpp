/*
 * Gives label and text widget loaders their shared text properties, as a layer between a concrete
 * loader and its base. A handler looks the property name up among the setters of the node class,
 * and an unmatched name goes on to the same handler of Base, so the chain of loaders stays
 * unbroken.
 */
#include "platform/reader/TextPropertiesLoader.h"

#include "platform/reader/NamedSetters.h"
#include "platform/reader/SceneLoaders.h"
#include "platform/reader/WidgetLoaders.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

namespace platform {

// The string, given plain or as a string-table text.
template <typename Target>
constexpr NamedSetter<Target, const std::string&> kStringSetters[] = {{"string", &Target::setString}};

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeString(const PropertyContext<std::string>& property) {
  // The Base:: qualification makes this a direct call; an unqualified call would be virtual and
  // enter this handler again without end.
  if (!setByName(property, kStringSetters<Target>)) Base::onHandlePropTypeString(property);
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeText(const PropertyContext<std::string>& property) {
  if (!setByName(property, kStringSetters<Target>)) Base::onHandlePropTypeText(property);
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeFont(const PropertyContext<std::string>& property) {
  static constexpr NamedSetter<Target, const std::string&> kSetters[] = {{"fontName", &Target::setFontName}};
  if (!setByName(property, kSetters)) Base::onHandlePropTypeFont(property);
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeScaledFloat(const PropertyContext<float>& property) {
  static constexpr NamedSetter<Target, float> kSetters[] = {{"fontSize", &Target::setFontSize}};
  if (!setByName(property, kSetters)) Base::onHandlePropTypeScaledFloat(property);
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeColour(const PropertyContext<Color3B>& property) {
  if (property.name == "textColor") {
    // The setter takes four channels, so the value is widened here instead of going through a
    // setter table: (10, 20, 30) becomes (10, 20, 30, 255).
    static_cast<Target*>(property.node)->setTextColor(Color4B(property.value, 255));
  } else {
    Base::onHandlePropTypeColour(property);
  }
}

template <typename Base, typename Target>
void TextPropertiesLoader<Base, Target>::onHandlePropTypeColour4(const PropertyContext<Color4B>& property) {
  static constexpr NamedSetter<Target, const Color4B&> kSetters[] = {{"textColor", &Target::setTextColor}};
  if (!setByName(property, kSetters)) Base::onHandlePropTypeColour4(property);
}

// The member bodies are defined in this source file, so another pair of Base and Target needs its
// own instantiation here or its loader will not link.
template class TextPropertiesLoader<NodeLoader, Label>;
template class TextPropertiesLoader<WidgetLoader, ui::Text>;

}  // namespace platform
