#include "Classes/SceneUtils.h"

#include "Classes/common/AdsBackground.h"
#include "Classes/common/MultilingualText.h"
#include "Classes/components/SoundButtons.h"

namespace vesko {

SceneUtils* SceneUtils::getInstance() {
  static SceneUtils* instance = new SceneUtils();  // its library lives as long as the process
  return instance;
}

platform::NodeLoaderLibrary* SceneUtils::sharedLoaders() {
  platform::NodeLoaderLibrary* library = uvo::createToolkitLoaderLibrary();
  library->registerNodeLoader("MultilingualLabel", SceneLoader<MultilingualLabel>::loader());
  library->registerNodeLoader("MultilingualButton", SceneLoader<MultilingualButton>::loader());
  library->registerNodeLoader(AdsBackground::kClassName, SceneLoader<AdsBackground>::loader());
  library->registerNodeLoader("SoundButton", SceneLoader<SoundButton>::loader());
  library->registerNodeLoader("MusicButton", SceneLoader<MusicButton>::loader());
  return library;
}

platform::NodeLoaderLibrary* SceneUtils::library() {
  if (!library_) library_ = sharedLoaders();
  return library_.get();
}

platform::Scene* SceneUtils::openScene(const std::string& file) { return uvo::openScene(file, library()); }

platform::Node* SceneUtils::openNode(const std::string& file) { return uvo::openNodeWith(file, library()); }

}  // namespace vesko
