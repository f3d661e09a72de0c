/*
 * Sets up one reading of a scene file: the constructor registers the shared widget classes, and a
 * screen adds its own before reading.
 */
#include "Classes/common/ScreenLoaders.h"

#include "Classes/common/MultilingualText.h"
#include "Classes/common/SimpleDialogs.h"
#include "Classes/interfaces/settings-scene/BackgroundSprite.h"
#include "platform/reader/SceneReader.h"
#include "uvo/loaders/GenericLoader.h"
#include "uvo/widgets/ButtonEx.h"

namespace vesko {

ScreenLoaders::ScreenLoaders() : library_(platform::NodeLoaderLibrary::createDefault()) {
  // The toolkit's button, read as the toolkit reads it: a disabled one turns grey.
  library_->registerNodeLoader("ButtonEx", uvo::GenericLoader<uvo::detail::ButtonEx, uvo::UiButtonLoader>::loader());
  add("MultilingualLabel", [] { return MultilingualLabel::create(); });
  add("MultilingualButton", [] { return MultilingualButton::create(); });
  add("BackgroundSprite", [] { return BackgroundSprite::create(platform::ResolutionPolicy::NoBorder); });
  add("WaitingSprite", [] { return WaitingSprite::create(); });
}

// The root's class is not checked here; read<T>() does that and gives null for a root of another
// class.
platform::Node* ScreenLoaders::readNode(const std::string& file) {
  platform::RefPtr<platform::SceneReader> reader = platform::SceneReader::create(library_.get());
  return reader->readNodeGraphFromFile(file);
}

}  // namespace vesko
