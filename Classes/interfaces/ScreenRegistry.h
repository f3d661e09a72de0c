#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Node;
}

namespace vesko {

// The application's screens by id (the scene file's name): the buttons open them
// through createScreen / openScreen, and the conformance suite walks the same rows.
//
// One row per scene file under resources/ (resources/<folder>/<Name>.json, read
// as "<folder>/<Name>"; configs/ holds no scene files): how the screen opens and what
// the conformance suite (tests/app/ScreenConformanceTest.cpp) may expect of it.
// A scene file without a row fails that suite, so add the row with the file.
// Keep the rows in file-name order.
struct ScreenEntry {
  enum class Kind { Dialog, Scene, Node };
  // What the back key does once the screen is shown.
  enum class BackKey { Closes, Handled, Ignored };

  std::string sceneFile;  // as opened, e.g. "template-screen/TemplateDialog"
  std::string screenName;  // reported with trackScreen on entering; "" when none
  Kind kind = Kind::Dialog;
  BackKey backKey = BackKey::Closes;
  // Opens the screen; null when it cannot. A Dialog is then shown, a Scene run,
  // a Node added to the running scene.
  std::function<platform::Node*()> open;
};

const std::vector<ScreenEntry>& screenRegistry();

// The row of `sceneFile`; null when there is none.
const ScreenEntry* findScreen(const std::string& sceneFile);
// The screen of `sceneFile`, made and not yet shown; null for an unknown id or when it
// cannot be made.
platform::Node* createScreen(const std::string& sceneFile);
template <class T>
T* createScreenAs(const std::string& sceneFile) {
  return dynamic_cast<T*>(createScreen(sceneFile));
}
// Made and shown as its kind wants: a dialog at the top level, a scene in place of the
// running one (run when none runs), a node on the running scene. Null as createScreen.
platform::Node* openScreen(const std::string& sceneFile);

}  // namespace vesko
