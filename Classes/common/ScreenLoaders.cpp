#include "Classes/common/ScreenLoaders.h"

#include "Classes/common/MultilingualText.h"
#include "Classes/common/SimpleDialogs.h"
#include "Classes/interfaces/settings-scene/BackgroundSprite.h"
#include "platform/reader/SceneReader.h"

namespace vesko {

ScreenLoaders::ScreenLoaders() : library_(platform::NodeLoaderLibrary::createDefault()) {
  add<platform::ui::Button>("ButtonEx", [] { return platform::ui::Button::create(); });
  add("MultilingualLabel", [] { return MultilingualLabel::create(); });
  add("MultilingualButton", [] { return MultilingualButton::create(); });
  add("BackgroundSprite", [] { return BackgroundSprite::create(platform::ResolutionPolicy::NoBorder); });
  add("WaitingSprite", [] { return WaitingSprite::create(); });
}

platform::Node* ScreenLoaders::readNode(const std::string& file) {
  platform::RefPtr<platform::SceneReader> reader = platform::SceneReader::create(library_.get());
  return reader->readNodeGraphFromFile(file);
}

}  // namespace vesko
