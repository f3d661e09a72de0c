/*
 * Checks the resources in a fixed order and returns a sentence about the first problem met, or an
 * empty string. The folders are tested directly under the resource root, while files are looked up
 * through the file layer's search paths. missing() words an absent item and adds the place and the
 * remedy; a damaged home scene gets its own sentence with the parser's error.
 */
#include "Classes/ResourceCheck.h"

#include <filesystem>
#include <vector>

#include "platform/files/FileLayer.h"
#include "platform/reader/SceneDescription.h"

namespace vesko {
namespace {

const char* const kMend = "reinstall Vesko, or set VESKO_RESOURCES_DIR to a complete resources folder";

std::string where() {
  const std::string& root = platform::FileLayer::getInstance().getResourceRoot();
  return root.empty() ? std::string("the program's folder") : root;
}

std::string missing(const std::string& what) {
  return "Vesko cannot start: " + what + " is missing from " + where() + "; " + kMend + ".";
}

}  // namespace

std::string findResourceProblem() {
  const platform::FileLayer& files = platform::FileLayer::getInstance();
  // Passing an error code makes is_directory answer false where it would otherwise throw, so a
  // failed query is reported as missing folders.
  std::error_code error;
  const std::filesystem::path root(files.getResourceRoot());
  if (!std::filesystem::is_directory(root / "Resources-gen", error) ||
      !std::filesystem::is_directory(root / "Resources-main", error))
    return missing("the game's resources (Resources-gen and Resources-main)");
  for (const char* scene : {"home-scene/HomeScene.json", "game-scene/GameScene.json"}) {
    const std::string path = files.fullPathForFilename(scene);
    if (path.empty()) return missing("the screen file " + std::string(scene));
    std::vector<std::uint8_t> data;
    // A file can be found and still fail to open, so reading it is a separate test.
    if (!files.readFile(path, data)) return missing("a readable " + std::string(scene));
    // rfind from position 0 tests the prefix only. The home scene is parsed as well; the game
    // scene only has to be readable.
    if (std::string(scene).rfind("home-scene", 0) == 0) {
      const platform::scene_file::ParseResult parsed =
          platform::scene_file::parseScene(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
      if (!parsed.scene)
        return "Vesko cannot start: the screen file " + path + " is damaged (" + parsed.error + "); " + kMend + ".";
    }
  }
  for (const char* table : {"configs/vi.lproj/strings.plist", "configs/en.lproj/strings.plist"})
    if (files.fullPathForFilename(table).empty()) return missing("the string table " + std::string(table));
  for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
    if (files.fullPathForFilename(font).empty()) return missing("the font " + std::string(font));
  return {};
}

}  // namespace vesko
