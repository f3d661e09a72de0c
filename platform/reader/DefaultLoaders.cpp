/*
 * Fills a loader library with a new loader for each class name under which the engine's own nodes
 * appear in scene files.
 */
#include "platform/reader/DefaultLoaders.h"

#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneLoaders.h"
#include "platform/reader/WidgetLoaders.h"

namespace platform {

void registerDefaultLoaders(NodeLoaderLibrary& library) {
  library.registerNodeLoader("Node", NodeLoader::create());
  // A nested file needs no special loader: NodeLoader's "file" property adds the nested root as a
  // child of a plain node.
  library.registerNodeLoader("SceneFile", NodeLoader::create());
  library.registerNodeLoader("Sprite", SpriteLoader::create());
  library.registerNodeLoader("LayerColor", LayerColorLoader::create());
  library.registerNodeLoader("Label", LabelLoader::create());
  library.registerNodeLoader("UIWidget", WidgetLoader::create());
  library.registerNodeLoader("UIButton", ButtonLoader::create());
  library.registerNodeLoader("UIText", TextLoader::create());
  library.registerNodeLoader("UILayout", LayoutLoader::create());
  library.registerNodeLoader("UIScrollView", ScrollViewLoader::create());
}

}  // namespace platform
