/*
 * Keeps the loaders of scene-file classes by exact class name: registration fills or replaces an
 * entry, and lookup hands back the stored pointer, or null for an unknown name.
 */
#include "platform/reader/NodeLoaderLibrary.h"

#include "platform/reader/DefaultLoaders.h"

namespace platform {

NodeLoaderLibrary* NodeLoaderLibrary::create() {
  auto* library = new NodeLoaderLibrary();
  library->autorelease();
  return library;
}

NodeLoaderLibrary* NodeLoaderLibrary::createDefault() {
  NodeLoaderLibrary* library = create();
  registerDefaultLoaders(*library);
  return library;
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
  // Registering null removes the entry, so the map never holds an empty reference under a name.
  if (loader == nullptr) {
    unregisterNodeLoader(className);
    return;
  }
  loaders_[className] = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) { loaders_.erase(className); }

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
  auto found = loaders_.find(className);
  return found == loaders_.end() ? nullptr : found->second.get();
}

}  // namespace platform
