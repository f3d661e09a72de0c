#pragma once
// The pictures of the application shell: splash and home art, the localised play and
// free-chip buttons, dialog frames, icons, the table backgrounds and their thumbnails.
// Sheet frames are drawn at content scale 4 unless a frame's comment says 2 (big panels,
// which the scene files scale by 2 to save sheet room).

#include <string>
#include <vector>

#include "tools/assets/CardArt.h"

namespace assets {

struct ShellFonts {
  std::string latin;  // body texts
  std::string latinBold;  // titles and button words (Vietnamese diacritics included)
};

// A picture kept as its own image file (not in a sheet), under Resources-main/images.
struct ImageFile {
  // By its extension: ".vtex" a texture file (the welcome picture, drawn at the first
  // frame), ".jpg" a JPEG (opaque table backgrounds), ".png" a PNG (the program's icon).
  std::string name;
  Canvas picture;
};

std::vector<NamedPicture> drawShellFrames(const ShellFonts& fonts);
std::vector<ImageFile> drawShellImages(const ShellFonts& fonts);

}  // namespace assets
