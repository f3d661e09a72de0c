/*
 * Connects scene-file labels and buttons to the language switcher. While a node loads, its custom
 * property becomes the delegate's key, and onNodeLoaded() then reports a node that got none. The
 * two free functions serve code that sets a key later and accept multilingual and plain widgets
 * alike.
 */
#include "Classes/common/MultilingualText.h"

#include <algorithm>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Label.h"

namespace vesko {

// False passes a property of another name on as not handled here. A value of the wrong type is
// reported but still counts as handled, and the key keeps its former value.
bool MultilingualText::onAssignCustomProperty(platform::Ref*, const std::string& name, const platform::Value& value) {
  if (name != kKeyProperty) return false;
  if (value.getType() != platform::Value::Type::String) {
    platform::reportAssertion(PLATFORM_HERE);
    return true;
  }
  // Up to ten placeholders of a scene-file text stay empty until the code fills them.
  static const std::vector<std::string> kEmptyArguments(10);
  // Each of the first ten single "%" takes an empty argument, so it shows as nothing and is not
  // logged as lacking one.
  setKey(value.asString(), kEmptyArguments);
  return true;
}

void MultilingualText::onNodeLoaded(platform::Node*, platform::NodeLoader*) {
  if (getKey() == LanguageSwitcher::NullKey) platform::reportAssertion(PLATFORM_HERE);
}

MultilingualLabel* MultilingualLabel::create() { return platform::createInitialised<MultilingualLabel>(); }

MultilingualButton* MultilingualButton::create() { return platform::createInitialised<MultilingualButton>(); }

void MultilingualButton::onNodeLoaded(platform::Node* node, platform::NodeLoader* loader) {
  MultilingualText::onNodeLoaded(node, loader);
  // The title fits the button on one line: 90 % of its width, shrunk when longer,
  // centred. The area is one line high, so a long title shrinks instead of wrapping.
  const platform::Size size = getContentSize();
  if (platform::Label* title = getTitleLabel()) {
    // A button 300 wide and 100 high with font size 40 gives its title an area of 270 by 52. The
    // button's own height is the limit when it is lower than 1.3 font sizes.
    title->setDimensions(size.width * 0.9f, std::min(size.height, title->getFontSize() * 1.3f));
    title->setOverflow(platform::TextOverflow::Shrink);
    title->setHorizontalAlignment(platform::TextHAlignment::Center);
    title->setVerticalAlignment(platform::TextVAlignment::Center);
  }
}

void setTextKey(platform::ui::Text* label, const std::string& key, const std::vector<std::string>& arguments) {
  if (label == nullptr) return;
  // A plain label falls through to the look-up below. It stores no key, so it keeps this text
  // after a language change until code sets it again.
  if (auto* multilingual = dynamic_cast<MultilingualLabel*>(label)) return multilingual->setKey(key, arguments);
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  label->setString(switcher->getText(switcher->getCurrentLanguage(), key, arguments));
}

void setTitleKey(platform::ui::Button* button, const std::string& key, const std::vector<std::string>& arguments) {
  if (button == nullptr) return;
  if (auto* multilingual = dynamic_cast<MultilingualButton*>(button)) return multilingual->setKey(key, arguments);
  LanguageSwitcher* switcher = LanguageSwitcher::getInstance();
  button->setTitleText(switcher->getText(switcher->getCurrentLanguage(), key, arguments));
}

}  // namespace vesko
