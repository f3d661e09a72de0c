/*
 * Turns a scene file into a node tree or a whole scene. A loader library maps the class names in
 * the file to the loaders that build their nodes; a reader made over that library reads the file,
 * and openScene() puts the resulting root into a new scene.
 */
#include "uvo/loaders/SceneOpening.h"

#include "platform/base/RefPtr.h"
#include "platform/reader/SceneReader.h"
#include "uvo/loaders/GenericLoader.h"
#include "uvo/widgets/ButtonEx.h"

namespace uvo {

void registerToolkitLoaders(platform::NodeLoaderLibrary& library) {
  library.registerNodeLoader("UIWidget", UiWidgetLoader::create());
  library.registerNodeLoader("UIButton", UiButtonLoader::create());
  library.registerNodeLoader("UIText", UiTextLoader::create());
  library.registerNodeLoader("UILayout", UiLayoutLoader::create());
  library.registerNodeLoader("UIScrollView", UiScrollViewLoader::create());
  library.registerNodeLoader("ButtonEx", GenericLoader<detail::ButtonEx, UiButtonLoader>::loader());
}

platform::NodeLoaderLibrary* createToolkitLoaderLibrary() {
  platform::NodeLoaderLibrary* library = platform::NodeLoaderLibrary::createDefault();
  registerToolkitLoaders(*library);
  return library;
}

platform::Node* openNodeWith(const std::string& file, platform::NodeLoaderLibrary* library, platform::Ref* owner) {
  // Holds the library until the reading is over, whether it was passed in or made here.
  platform::RefPtr<platform::NodeLoaderLibrary> loaders(library ? library : createToolkitLoaderLibrary());
  platform::RefPtr<platform::SceneReader> reader(platform::SceneReader::create(loaders.get()));
  return reader->readNodeGraphFromFile(file, owner);
}

platform::Scene* openScene(const std::string& file, platform::NodeLoaderLibrary* library) {
  platform::Node* root = openNodeWith(file, library);
  // Checked before the scene is created, so a failed file gives null and not an empty scene.
  if (!root) return nullptr;
  root->setTag(kSceneRootTag);
  platform::Scene* scene = platform::Scene::create();
  scene->addChild(root);
  return scene;
}

}  // namespace uvo
