#pragma once
// Reading a shell screen from its scene file. One ScreenLoaders is one reading: the
// default loaders, the toolkit's "ButtonEx" (uvo::detail::ButtonEx, as the game
// scene reads it), the shell's widgets ("MultilingualLabel",
// "MultilingualButton", "BackgroundSprite", "WaitingSprite") and the classes a screen
// adds by name; each class gets the loader of its kind (button, text, widget, sprite
// or plain node), so the scene file's standard properties apply to it. The root must be
// of the screen's class, or there is no screen. Members and selectors in the files
// target the root; the screen classes bind them (SceneBinding.h).

#include <functional>
#include <string>
#include <type_traits>

#include "Classes/interfaces/game-scene/SceneBinding.h"
#include "platform/base/RefPtr.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneLoaders.h"
#include "platform/reader/WidgetLoaders.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "uvo/dialog/BackButtonListener.h"

namespace vesko {

class ScreenLoaders {
 public:
  ScreenLoaders();

  template <class T, class Factory>
  void add(const char* className, Factory factory) {
    auto make = [factory]() -> platform::Node* { return factory(); };
    if constexpr (std::is_base_of_v<platform::ui::Button, T>)
      library_->registerNodeLoader(className, FactoryLoader<platform::ButtonLoader>::create(make));
    else if constexpr (std::is_base_of_v<platform::ui::Text, T>)
      library_->registerNodeLoader(className, FactoryLoader<platform::TextLoader>::create(make));
    else if constexpr (std::is_base_of_v<platform::ui::Widget, T>)
      library_->registerNodeLoader(className, FactoryLoader<platform::WidgetLoader>::create(make));
    else if constexpr (std::is_base_of_v<platform::Sprite, T>)
      library_->registerNodeLoader(className, FactoryLoader<platform::SpriteLoader>::create(make));
    else
      library_->registerNodeLoader(className, FactoryLoader<platform::NodeLoader>::create(make));
  }
  // Deduces the class from what the factory returns.
  template <class Factory>
  void add(const char* className, Factory factory) {
    using T = std::remove_pointer_t<decltype(factory())>;
    add<T>(className, std::move(factory));
  }

  template <class T>
  T* read(const std::string& file) {
    return dynamic_cast<T*>(readNode(file));
  }
  platform::Node* readNode(const std::string& file);

 private:
  platform::RefPtr<platform::NodeLoaderLibrary> library_;
};

// A dialog that listens for the back key on itself (when it is a back-button listener),
// initialised by `initialise(dialog)`.
template <class T, class Initialise>
T* createDialogWith(Initialise initialise) {
  return platform::createInitialisedBy<T>([&](T& dialog) {
    if (!initialise(dialog)) return false;
    if constexpr (std::is_base_of_v<uvo::dialog::BackButtonListenerBase, T>) dialog.registerBackButtonListener();
    return true;
  });
}

template <class T>
T* createDialog() {
  return createDialogWith<T>([](T& dialog) { return dialog.init(); });
}

}  // namespace vesko
