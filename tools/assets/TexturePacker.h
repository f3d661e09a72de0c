#pragma once
// Packs named pictures into sheets "pack-N.vtex" (texture files, see
// platform/render/TextureFile.h) described by "pack-N.plist" in the common
// texture-packer property-list format (format 2: frame, offset, rotated,
// sourceColorRect, sourceSize; metadata textureFileName names the texture file).

#include <string>
#include <vector>

#include "tools/assets/CardArt.h"

namespace assets {

struct PackOptions {
  int maxSize = 2048;  // largest sheet side, pixels
  int padding = 2;  // clear pixels between frames, against bleeding under filtering
  bool trim = true;  // cut fully transparent borders (kept as offset + source size)
  bool allowRotation = false;  // store wide frames turned by 90 degrees clockwise
};

struct PackedFrame {
  std::string name;
  int x = 0, y = 0;  // top-left of the stored region in the sheet
  int width = 0, height = 0;  // trimmed size, before any rotation
  bool rotated = false;
  int sourceWidth = 0, sourceHeight = 0;
  int trimLeft = 0, trimTop = 0;
};

struct PackedSheet {
  Canvas picture;
  std::vector<PackedFrame> frames;
};

// Sheets in order; a picture larger than the sheet limit is rejected with an exception.
std::vector<PackedSheet> packPictures(std::vector<NamedPicture> pictures, const PackOptions& options);

std::string sheetPlist(const PackedSheet& sheet, const std::string& textureFileName);

// Writes pack-<first>.vtex/.plist, pack-<first+1>... into `folder`; returns the number of sheets.
int writeSheets(const std::vector<PackedSheet>& sheets, const std::string& folder, int first = 0);

}  // namespace assets
