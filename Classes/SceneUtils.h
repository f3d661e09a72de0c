#pragma once
// Reading the game's scene files. screenReader() is the one map of class names the
// files use to the game's classes (the shell's widgets and the table's parts); a
// screen adds its own root class with the arguments it is made with and reads:
//
//   SettingsDialog* dialog = screenReader().add<SettingsDialog>("SettingsDialog")
//                                .read<SettingsDialog>(kSceneFile);

#include <string>

#include "platform/scene/Scene.h"
#include "uvo/loaders/ScreenReader.h"

namespace vesko {

// A fresh reading with the toolkit's loaders and every shared class of the game.
uvo::ScreenReader screenReader();

// The file's root over screenReader(), for files whose root is a shared class.
class SceneUtils {
 public:
  static SceneUtils* getInstance();
  // The file's root in a new scene (root tag uvo::kSceneRootTag); null when it fails.
  platform::Scene* openScene(const std::string& file);
  // The file's root; null when it fails.
  platform::Node* openNode(const std::string& file);

 private:
  SceneUtils() = default;
};

}  // namespace vesko
