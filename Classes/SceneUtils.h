#pragma once

#include <string>

#include "platform/base/RefPtr.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/scene/Scene.h"
#include "uvo/loaders/GenericLoader.h"
#include "uvo/loaders/SceneOpening.h"

namespace vesko {

// The loader of one of the game's classes, its base chosen by the class's kind
// (button, text, widget, sprite or plain node).
template <class T>
using SceneLoader = uvo::SceneLoaderFor<T>;

// Opens scene files with the loaders every screen may use: the toolkit's, the
// multilingual label and button, "AdsBackground", "SoundButton" and "MusicButton".
// A screen with classes of its own builds a library with sharedLoaders() first.
class SceneUtils {
 public:
  static SceneUtils* getInstance();

  // A fresh library with the shared loaders, for a screen to add its own to.
  static platform::NodeLoaderLibrary* sharedLoaders();

  // The file's root in a new scene (root tag uvo::kSceneRootTag); null when it fails.
  platform::Scene* openScene(const std::string& file);
  // The file's root; null when it fails.
  platform::Node* openNode(const std::string& file);

 private:
  SceneUtils() = default;
  platform::RefPtr<platform::NodeLoaderLibrary> library_;
  platform::NodeLoaderLibrary* library();
};

}  // namespace vesko
