#include "Classes/common/MultilingualText.h"

#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scale9Sprite.h"
#include "uvo/loaders/GenericLoader.h"

namespace vesko {
namespace {

const std::vector<std::string>& tenEmptyArguments() {
  static const std::vector<std::string> arguments(10);
  return arguments;
}

}  // namespace

bool MultilingualText::onAssignCustomProperty(platform::Ref*, const std::string& name, const platform::Value& value) {
  if (name != kKeyProperty) return false;
  if (value.getType() != platform::Value::Type::String) {
    PLATFORM_ASSERT(value.getType() == platform::Value::Type::String);
    return true;
  }
  setKey(value.asString(), tenEmptyArguments());
  return true;
}

void MultilingualText::onNodeLoaded(platform::Node*, platform::NodeLoader*) {
  PLATFORM_ASSERT(getKey() != LanguageSwitcher::NullKey);
  onTextLoaded();
}

MultilingualLabel* MultilingualLabel::create() { return platform::createInitialised<MultilingualLabel>(); }

MultilingualButton* MultilingualButton::create() { return platform::createInitialised<MultilingualButton>(); }

void MultilingualButton::onTextLoaded() {
  platform::Label* title = getTitleRenderer();
  if (title == nullptr) return;
  const platform::Size size = getContentSize();
  title->setDimensions(0.9f * size.width, size.height);
  title->setOverflow(platform::TextOverflow::Shrink);
  title->setAlignment(platform::TextHAlignment::Center, platform::TextVAlignment::Center);
}

void registerMultilingualLoaders(platform::NodeLoaderLibrary& library) {
  library.registerNodeLoader("MultilingualLabel", uvo::SceneLoaderFor<MultilingualLabel>::loader());
  library.registerNodeLoader("MultilingualButton", uvo::SceneLoaderFor<MultilingualButton>::loader());
}

}  // namespace vesko
