#pragma once
// The game's resource layout, as tools/assets builds it, and the one loop over its
// sprite sheets. The start-up, the test fixtures, the engine demo and the desktop
// backend's tests and benchmarks all read resources through these; the file layer and
// the caches below take the paths as parameters. Header-only and over the engine layer
// alone, so a program of the engine (tools/demo) reads the same layout without linking
// the application.

#include <string>
#include <vector>

#include "platform/files/FileLayer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"

namespace vesko {

// The resource search paths of the game, in order, relative to the resource root.
inline const std::vector<std::string>& resourceSearchPaths() {
  static const std::vector<std::string> paths{"Resources-gen",
                                              "Resources-gen/fonts",
                                              "Resources-gen/scenes",
                                              "Resources-gen/auto",
                                              "Resources-gen/auto/resources-ipadhd",
                                              "Resources-main",
                                              "Resources-main/sound",
                                              "Resources-main/images"};
  return paths;
}

// Sprite sheets and pictures named by scene files and code are read through the file
// layer (its property-list reader and its search paths).
inline void installResourceReaders() {
  platform::SpriteFrameCache::getInstance().setPlistReader(
      [](const std::string& path) { return platform::FileLayer::getInstance().getValueMapFromFile(path); });
  platform::TextureCache::getInstance().setPathResolver(
      [](const std::string& name) { return platform::FileLayer::getInstance().fullPathForFilename(name); });
}

// The file layer's search paths (the root stays as it is) and the readers over them.
inline void useResourceLayout() {
  platform::FileLayer::getInstance().setSearchPaths(resourceSearchPaths());
  installResourceReaders();
}

// Points the file layer at a built resources folder with the game's search paths.
inline void useResourceFolder(const std::string& root) {
  platform::FileLayer::getInstance().setResourceRoot(root);
  useResourceLayout();
}

// The n-th sprite sheet's property list: the asset tool numbers them from 0.
inline std::string spriteSheetName(int n) { return "pack-" + std::to_string(n) + ".plist"; }

// Adds "pack-0.plist", "pack-1.plist", ... up to the first one the search paths do not
// find, each with the texture file its metadata names; a sheet the cache holds already
// is kept as it is (a fixture calls this for every test). Returns the number of sheets.
inline int loadSpriteSheets() {
  platform::FileLayer& files = platform::FileLayer::getInstance();
  platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
  int n = 0;
  for (; !files.fullPathForFilename(spriteSheetName(n)).empty(); ++n) {
    if (!frames.isSheetLoaded(spriteSheetName(n))) frames.addSpriteFramesWithFile(spriteSheetName(n));
  }
  return n;
}

}  // namespace vesko
