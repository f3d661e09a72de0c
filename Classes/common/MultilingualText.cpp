#include "Classes/common/MultilingualText.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Label.h"

namespace vesko {

bool MultilingualText::onAssignCustomProperty(platform::Ref*, const std::string& name, const platform::Value& value) {
  if (name != kKeyProperty) return false;
  if (value.getType() != platform::Value::Type::String) {
    platform::reportAssertion("Classes/common/MultilingualText", "onAssignCustomProperty", 32);
    return true;
  }
  // Up to ten placeholders of a scene-file text stay empty until the code fills them.
  static const std::vector<std::string> kEmptyArguments(10);
  setKey(value.asString(), kEmptyArguments);
  return true;
}

void MultilingualText::onNodeLoaded(platform::Node*, platform::NodeLoader*) {
  if (getKey() == LanguageSwitcher::NullKey)
    platform::reportAssertion("Classes/common/MultilingualText", "onNodeLoaded", 17);
}

MultilingualLabel* MultilingualLabel::create() { return platform::createInitialised<MultilingualLabel>(); }

MultilingualButton* MultilingualButton::create() { return platform::createInitialised<MultilingualButton>(); }

void MultilingualButton::onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) {
  MultilingualText::onNodeLoaded(node, loader);
  // The title fits the button: 90 % of its width, shrunk when longer, centred.
  const platform::Size size = getContentSize();
  if (platform::Label* title = getTitleLabel()) {
    title->setDimensions(size.width * 0.9f, size.height);
    title->setOverflow(platform::TextOverflow::Shrink);
    title->setHorizontalAlignment(platform::TextHAlignment::Center);
    title->setVerticalAlignment(platform::TextVAlignment::Center);
  }
}

}  // namespace vesko
