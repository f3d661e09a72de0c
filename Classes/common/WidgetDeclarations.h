#pragma once
// The engine's scene and widget classes, and the shell's multilingual ones, that the
// shell's screen headers hold by pointer only: declared here once, so a screen header
// names what it keeps without including their definitions.

namespace platform {
class Node;
class Scene;
class Sprite;
namespace ui {
class Button;
class ScrollView;
class Text;
class Widget;
}  // namespace ui
}  // namespace platform

namespace vesko {
class MultilingualButton;
class MultilingualLabel;
}  // namespace vesko
