#include "Classes/common/MultilingualText.h"

#include "platform/base/Log.h"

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

MultilingualLabelLoader* MultilingualLabelLoader::create() {
  return autoreleased<MultilingualLabelLoader>();
}

platform::Node* MultilingualLabelLoader::createNode(platform::Node*, platform::SceneReader*) {
  return MultilingualLabel::create();
}

}  // namespace vesko
