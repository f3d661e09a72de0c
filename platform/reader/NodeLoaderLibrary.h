#pragma once

#include <map>
#include <string>

#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/reader/NodeLoader.h"

namespace platform {

// The loaders of one reading, by scene-file class name. Holds a reference to each.
class NodeLoaderLibrary : public Ref {
 public:
  // Empty.
  static NodeLoaderLibrary* create();
  // With the default loaders (see DefaultLoaders.h) registered.
  static NodeLoaderLibrary* createDefault();

  // Replaces a loader registered under the same name.
  void registerNodeLoader(const std::string& className, NodeLoader* loader);
  void unregisterNodeLoader(const std::string& className);
  NodeLoader* getNodeLoader(const std::string& className) const;
  void purge() { loaders_.clear(); }

 private:
  NodeLoaderLibrary() = default;
  std::map<std::string, RefPtr<NodeLoader>> loaders_;
};

}  // namespace platform
