#pragma once
// Reading a screen from its scene file: one ScreenReader is one reading over the
// toolkit's loaders ("UIWidget", "UIButton", "UIText", "UILayout", "UIScrollView",
// "ButtonEx") plus the classes added by name. add<T>(name, args...) makes the loader of
// T's kind (GenericLoader.h) whose nodes are T::create(args...); a later add of the same
// name and class replaces the arguments. A class name means one class in the whole
// program: adding a name already taken by another class (here or in any other reader)
// reports it and is refused, so two screens cannot read one name two ways.
//
//   auto* dialog = uvo::ScreenReader().add<BettingDialog>("BettingDialog", fromTable)
//                      .read<BettingDialog>("common/BettingDialog");
//
// read<T>() gives the root as a T, or null when the file is missing, malformed or its
// root is of another class.

#include <string>
#include <typeindex>

#include "platform/base/RefPtr.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/scene/Scene.h"
#include "uvo/loaders/GenericLoader.h"

namespace uvo {

class ScreenReader {
 public:
  ScreenReader();

  template <class T, class... Args>
  ScreenReader& add(const char* className, Args... args) {
    if (claim(className, typeid(T))) library_->registerNodeLoader(className, SceneLoaderFor<T>::loader(args...));
    return *this;
  }

  template <class T>
  T* read(const std::string& file, platform::Ref* owner = nullptr) {
    return dynamic_cast<T*>(readNode(file, owner));
  }
  platform::Node* readNode(const std::string& file, platform::Ref* owner = nullptr);
  // Scene text read as a file named `sourceName` would be, its root sized `rootSize`.
  platform::Node* readText(const std::string& json, const std::string& sourceName, const platform::Size& rootSize);
  // A new scene holding the file's root (tagged kSceneRootTag); null when it fails.
  platform::Scene* readScene(const std::string& file);

 private:
  // True when `className` is free or already means `type`.
  static bool claim(const char* className, std::type_index type);
  platform::RefPtr<platform::NodeLoaderLibrary> library_;
};

}  // namespace uvo
