#include "Classes/ResourcePaths.h"

#include "platform/files/FileLayer.h"

namespace vesko {

const std::vector<std::string>& resourceSearchPaths() {
  static const std::vector<std::string> paths{
      "Resources-gen",  "Resources-gen/fonts", "Resources-gen/scenes",       "Resources-gen/auto",
      "Resources-gen/auto/resources-ipadhd",    "Resources-main",            "Resources-main/sound",
      "Resources-main/images"};
  return paths;
}

void useResourceFolder(const std::string& root) {
  platform::FileLayer& files = platform::FileLayer::getInstance();
  files.setResourceRoot(root);
  files.setSearchPaths(resourceSearchPaths());
}

}  // namespace vesko
