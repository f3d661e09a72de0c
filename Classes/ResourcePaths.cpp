/*
 * Points the file layer at a resources folder and makes the sprite-frame and texture caches find
 * their files through it.
 */
#include "Classes/ResourcePaths.h"

#include "platform/files/FileLayer.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"

namespace vesko {

// The list is built on the first call and shared by later ones, so the reference stays valid.
const std::vector<std::string>& resourceSearchPaths() {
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

void useResourceFolder(const std::string& root) {
  platform::FileLayer& files = platform::FileLayer::getInstance();
  files.setResourceRoot(root);
  files.setSearchPaths(resourceSearchPaths());
  installResourceReaders();
}

void installResourceReaders() {
  // Neither callback captures anything; each asks the file layer when it is called, so lookups
  // made after a change of root or search paths follow the new ones without another installation.
  platform::SpriteFrameCache::getInstance().setPlistReader(
      [](const std::string& path) { return platform::FileLayer::getInstance().getValueMapFromFile(path); });
  platform::TextureCache::getInstance().setPathResolver(
      [](const std::string& name) { return platform::FileLayer::getInstance().fullPathForFilename(name); });
}

}  // namespace vesko
