#pragma once
// Binds a scene-file class name to a class of the game: the loader creates a T with
// T::create(args...) (copies of the arguments given when the loader was made) and
// reads the node's properties with `Base`, the toolkit loader of T's kind.
//
//   library->registerNodeLoader("BettingDialog", uvo::SceneLoaderFor<BettingDialog>::loader());
//   library->registerNodeLoader("AiPlayer", uvo::SceneLoaderFor<AiPlayer>::loader(2));

#include <functional>
#include <type_traits>

#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "uvo/loaders/ToolkitLoaders.h"

namespace uvo {

template <class T, class Base>
class GenericLoader : public Base {
 public:
  template <class... Args>
  static GenericLoader* loader(Args... args) {
    auto* loader = new GenericLoader();
    loader->create_ = [args...]() -> platform::Node* { return T::create(args...); };
    loader->autorelease();
    return loader;
  }

  platform::Node* createNode(platform::Node*, platform::SceneReader*) override {
    PLATFORM_ASSERT(static_cast<bool>(create_));
    return create_ ? create_() : nullptr;
  }

 private:
  std::function<platform::Node*()> create_;
};

// The toolkit loader that reads a T's properties, by T's kind: button, text, scroll
// view, layout, other widget, sprite, plain node.
// Layouts and scroll views keep their own properties (background, inner size).
template <class T>
using LoaderBaseFor = std::conditional_t<
    std::is_base_of_v<platform::ui::Button, T>, UiButtonLoader,
    std::conditional_t<
        std::is_base_of_v<platform::ui::Text, T>, UiTextLoader,
        std::conditional_t<
            std::is_base_of_v<platform::ui::ScrollView, T>, UiScrollViewLoader,
            std::conditional_t<std::is_base_of_v<platform::ui::Layout, T>, UiLayoutLoader,
                               std::conditional_t<std::is_base_of_v<platform::ui::Widget, T>, UiWidgetLoader,
                                                  std::conditional_t<std::is_base_of_v<platform::Sprite, T>,
                                                                     SpriteV3Loader, NodeV3Loader>>>>>>;

template <class T>
using SceneLoaderFor = GenericLoader<T, LoaderBaseFor<T>>;

}  // namespace uvo
