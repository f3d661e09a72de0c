/*
 * Reads scene files through a loader library that each reader owns, while one table shared by all
 * readers records which class a scene class name stands for. Adding a class claims its name in
 * that table first and registers a loader only if the claim succeeds, so classes must be added
 * before the file that uses them is read.
 */
#include "uvo/loaders/ScreenReader.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/reader/SceneReader.h"
#include "uvo/loaders/SceneOpening.h"
#include "uvo/widgets/ButtonEx.h"

namespace uvo {
namespace {

// Allocated once and never freed, so it stays usable while other statics are destroyed. The
// toolkit's names are entered at the start, which keeps other classes from claiming them.
std::map<std::string, std::type_index, std::less<>>& classNames() {
  static auto* names = new std::map<std::string, std::type_index, std::less<>>{
      {"UIWidget", typeid(platform::ui::Widget)},
      {"UIButton", typeid(platform::ui::Button)},
      {"UIText", typeid(platform::ui::Text)},
      {"UILayout", typeid(platform::ui::Layout)},
      {"UIScrollView", typeid(platform::ui::ScrollView)},
      {"ButtonEx", typeid(detail::ButtonEx)},
  };
  return *names;
}

}  // namespace

ScreenReader::ScreenReader() : library_(createToolkitLoaderLibrary()) {}

bool ScreenReader::claim(const char* className, std::type_index type) {
  // emplace() leaves an existing entry as it is, so `at->second` is the type that claimed the name
  // first.
  auto [at, fresh] = classNames().emplace(className, type);
  if (fresh || at->second == type) return true;
  platform::logPrint(platform::LogPriority::Warn, platform::kLogTag,
                     "scene class name \"%s\" already means another class; not added", className);
  platform::reportAssertion(PLATFORM_HERE);
  return false;
}

platform::Node* ScreenReader::readNode(const std::string& file, platform::Ref* owner) {
  return openNodeWith(file, library_.get(), owner);
}

platform::Node* ScreenReader::readText(const std::string& json, const std::string& sourceName,
                                       const platform::Size& rootSize) {
  platform::RefPtr<platform::SceneReader> reader(platform::SceneReader::create(library_.get()));
  return reader->readNodeGraphFromText(json, sourceName, nullptr, rootSize);
}

platform::Scene* ScreenReader::readScene(const std::string& file) { return openScene(file, library_.get()); }

}  // namespace uvo
