/*
 * Points the shared file layer at a root and an ordered list of folders, then feeds numbered
 * sprite sheets to the frame cache. The root and paths have to be set first, because each sheet is
 * found by a search through them.
 */
#include "platform/desktop/BuiltResources.h"

#include <vector>

#include "platform/files/FileLayer.h"
#include "platform/scene/SpriteFrame.h"

namespace platform::desktop {

const char* const* resourceSearchPaths() {
  static const char* const paths[] = {"Resources-gen",
                                      "Resources-gen/fonts",
                                      "Resources-gen/scenes",
                                      "Resources-gen/auto",
                                      "Resources-gen/auto/resources-ipadhd",
                                      "Resources-main",
                                      "Resources-main/sound",
                                      "Resources-main/images",
                                      nullptr};
  return paths;
}

int useBuiltResources(const std::string& root) {
  FileLayer& files = FileLayer::getInstance();
  files.setResourceRoot(root);
  std::vector<std::string> paths;
  // The list carries no length; its closing null pointer ends this loop.
  for (const char* const* p = resourceSearchPaths(); *p; ++p) paths.emplace_back(*p);
  files.setSearchPaths(paths);
  SpriteFrameCache& frames = SpriteFrameCache::getInstance();
  frames.setPlistReader([](const std::string& path) { return FileLayer::getInstance().getValueMapFromFile(path); });
  int n = 0;
  // n is both the sheet number and the count: with pack-0 and pack-1 found and pack-2 absent, the
  // result is 2.
  for (;; ++n) {
    const std::string sheet = "pack-" + std::to_string(n) + ".plist";
    if (files.fullPathForFilename(sheet).empty()) break;
    frames.addSpriteFramesWithFile(sheet);  // its texture file is the one its metadata names
  }
  return n;
}

}  // namespace platform::desktop
