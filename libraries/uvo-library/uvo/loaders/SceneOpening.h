#pragma once
// Opening a screen from its scene file: the loaders of the toolkit (plus those a
// screen adds), one reading, the root cast to the screen's class.

#include <functional>
#include <string>

#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/scene/Scene.h"

namespace uvo {

// Registers the toolkit's loaders under the format's widget class names ("UIWidget",
// "UIButton", "UIText", "UILayout", "UIScrollView") and "ButtonEx", over the engine's
// defaults.
void registerToolkitLoaders(platform::NodeLoaderLibrary& library);
// A fresh library with the engine's and the toolkit's loaders.
platform::NodeLoaderLibrary* createToolkitLoaderLibrary();

// Reads `file` with `library` (a toolkit library when null) and returns its root, or
// null when the file is missing or malformed. The reader is released afterwards.
platform::Node* openNodeWith(const std::string& file, platform::NodeLoaderLibrary* library,
                             platform::Ref* owner = nullptr);

// The root as a T; null when the file fails or its root is of another class.
template <class T>
T* openNode(const std::string& file, platform::NodeLoaderLibrary* library = nullptr, platform::Ref* owner = nullptr) {
  return dynamic_cast<T*>(openNodeWith(file, library, owner));
}

// Tag of a scene's content root.
inline constexpr int kSceneRootTag = 255;
// A new scene holding the file's root (tagged kSceneRootTag); null when the file fails.
platform::Scene* openScene(const std::string& file, platform::NodeLoaderLibrary* library = nullptr);

}  // namespace uvo
