// Scene files through the reader with the default loaders: null or a tree, never a
// fault. Two files in the resource folder let the input name scene files inside it
// ("loop" names itself, "leaf" is one node).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/files/FileLayer.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneReader.h"
#include "platform/scene/Node.h"

namespace {

void prepareResources() {
  platform::setMinimumLogPriority(platform::LogPriority::Fatal);
  const char* dataDir = std::getenv("VESKO_DATA_DIR");
  const std::filesystem::path root =
      std::filesystem::path(dataDir != nullptr ? dataDir : std::filesystem::temp_directory_path().string()) /
      "fuzz-scenes";
  std::filesystem::create_directories(root);
  std::ofstream(root / "loop.json") << R"({"format": "vesko-scene", "root": {"class": "Node", "properties": [)"
                                       R"({"name": "file", "kind": "sceneFile", "value": "loop"}]}})";
  std::ofstream(root / "leaf.json") << R"({"format": "vesko-scene", "root": {"class": "Sprite"}})";
  platform::FileLayer::getInstance().setResourceRoot(root.string() + "/");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::SceneReader* reader = [] {
    prepareResources();
    platform::SceneReader* created = platform::SceneReader::create(nullptr);
    created->retain();  // one reader for every input, as a screen keeps one
    return created;
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::RefPtr<platform::Node> node =
      reader->readNodeGraphFromText(text, "fuzz.json", nullptr, platform::Size(480, 320));
  node = nullptr;
  platform::AutoreleasePool::getInstance().clear();
  return 0;
}
