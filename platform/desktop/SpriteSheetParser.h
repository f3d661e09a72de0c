#pragma once
// Reads the frames of a texture-packer property list (formats 0 to 3): for each frame
// its rectangle in the sheet, whether it is stored turned by 90 degrees clockwise, the
// offset of its trimmed centre from the source centre (y up) and its untrimmed size.

#include <string>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

namespace platform::desktop {

struct SheetFrame {
  std::string name;
  Rect rect;          // pixels in the sheet; the size is that before any rotation
  bool rotated = false;
  Vec2 offset;        // pixels, y up
  Size sourceSize;    // pixels, untrimmed
};

struct SheetDescription {
  std::vector<SheetFrame> frames;  // sorted by name
  std::string textureFileName;     // from the metadata, may be empty
  int format = 0;
};

// Parses "{x,y}" (also "{x, y}").
bool parsePoint(const std::string& text, Vec2& out);
// Parses "{{x,y},{w,h}}".
bool parseRect(const std::string& text, Rect& out);

// Frames that cannot be read are skipped; `errors` counts them.
SheetDescription parseSpriteSheet(const ValueMap& plist, int* errors = nullptr);

}  // namespace platform::desktop
