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
  void onHandlePropTypeString(const PropertyContext<std::string>& property) override;
  void onHandlePropTypeText(const PropertyContext<std::string>& property) override;
  void onHandlePropTypeFont(const PropertyContext<std::string>& property) override;
  void onHandlePropTypeScaledFloat(const PropertyContext<float>& property) override;
  void onHandlePropTypeColour(const PropertyContext<Color3B>& property) override;
  void onHandlePropTypeColour4(const PropertyContext<Color4B>& property) override;
};

}  // namespace platform
