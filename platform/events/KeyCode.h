#pragma once
// Keys the engine tells apart. Hosts map their own codes: Escape, Backspace and the
// Android back key all arrive as Back.

namespace platform {

enum class KeyCode {
  None,
  Back,
  Enter,
  Space,
  Tab,
  Left,
  Right,
  Up,
  Down,
  F11,
  Menu,
  Other,
};

}  // namespace platform
