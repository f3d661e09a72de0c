#pragma once

namespace platform {

class NodeLoaderLibrary;

// Registers the engine's loaders under the format's class names: "Node",
// "SceneFile", "Sprite", "LayerColor", "Label", "UIWidget", "UIButton", "UIText", "UILayout", "UIScrollView".
void registerDefaultLoaders(NodeLoaderLibrary& library);

}  // namespace platform
