#pragma once

#include <set>
#include <string>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/reader/AnimationManager.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/ReaderProtocols.h"
#include "platform/reader/SceneDescription.h"

namespace platform {

class Node;

// Reads scene files (docs/SCENE_FORMAT.md) into node trees with the loaders of
// its library, binding members, selectors and custom properties to the owner
// and telling each node when its loading has ended. A missing file gives null; a
// malformed one gives null and one error line naming the file and the fault. One
// read, with the scene files inside it, builds at most kMaximumNodesPerRead nodes
// from at most kMaximumFilesPerRead files inside, nested at most 8 deep; beyond
// that the whole read gives null and one error line. Main thread only.
class SceneReader : public Ref {
 public:
  static constexpr std::size_t kMaximumNodesPerRead = 20000;
  static constexpr std::size_t kMaximumFilesPerRead = 256;

  static SceneReader* create(NodeLoaderLibrary* library);

  // Fallbacks asked when a target has no callback of its own (not retained).
  void setMemberAssigner(MemberAssignerProtocol* assigner) { memberAssigner_ = assigner; }
  void setSelectorResolver(SelectorResolverProtocol* resolver) { selectorResolver_ = resolver; }
  void setCustomPropertyAssigner(CustomPropertyAssignerProtocol* assigner) { customAssigner_ = assigner; }
  void setNodeLoadedListener(NodeLoadedListenerProtocol* listener) { nodeLoadedListener_ = listener; }

  // `name` resolves to name + ".json" through the file layer's search paths. The
  // root's percentages are of `rootContainerSize` (default: the director's design size).
  Node* readNodeGraphFromFile(const std::string& name, Ref* owner = nullptr);
  Node* readNodeGraphFromFile(const std::string& name, Ref* owner, const Size& rootContainerSize);
  // The same from text; `sourceName` only names the text in log lines.
  Node* readNodeGraphFromText(const std::string& json, const std::string& sourceName, Ref* owner,
                              const Size& rootContainerSize);

  // Folder that sprite sheets and images named in scene files are taken from.
  void setRootPath(std::string path) { rootPath_ = std::move(path); }
  const std::string& getRootPath() const { return rootPath_; }
  // The root path joined with a file name.
  std::string pathInRoot(const std::string& name) const;
  // Design points to scene points for "multiplyResolution" values. Default 1.
  void setResolutionScale(float scale) { resolutionScale_ = scale; }
  float getResolutionScale() const { return resolutionScale_; }

  NodeLoaderLibrary* getLoaderLibrary() const { return library_.get(); }
  Ref* getOwner() const { return owner_; }
  // During and after a read: the root and the animation manager of the last file.
  Node* getRootNode() const { return root_; }
  AnimationManager* getAnimationManager() const { return animationManager_.get(); }
  const Size& getRootContainerSize() const { return rootContainerSize_; }

  // True the first time a sprite sheet is named in this reader's files, so a
  // loader adds each sheet to the frame cache once per reader.
  bool markSpriteSheetLoaded(const std::string& sheetPath) { return loadedSheets_.insert(sheetPath).second; }

  // The file name a scene name is read from.
  static std::string fileNameFor(const std::string& name);

 private:
  SceneReader() = default;

  bool checkLoaders(const scene_file::NodeDescription& description, std::string& missing) const;
  Node* readNode(const scene_file::NodeDescription& description, Node* parent);
  Ref* targetFor(scene_file::Target target) const;
  void applyProperty(NodeLoader* loader, Node* node, Node* parent, const scene_file::PropertyDescription& property);
  void recordRole(const scene_file::NodeDescription& description, Node* node);
  void assignMember(const scene_file::NodeDescription& description, Node* node);
  void assignCustomProperties(const scene_file::NodeDescription& description, Node* node);
  Node* readSubFile(const std::string& name);

  RefPtr<NodeLoaderLibrary> library_;
  MemberAssignerProtocol* memberAssigner_ = nullptr;
  SelectorResolverProtocol* selectorResolver_ = nullptr;
  CustomPropertyAssignerProtocol* customAssigner_ = nullptr;
  NodeLoadedListenerProtocol* nodeLoadedListener_ = nullptr;

  std::string rootPath_;
  float resolutionScale_ = 1.0f;
  std::set<std::string> loadedSheets_;

  // The read in progress.
  Ref* owner_ = nullptr;
  Node* root_ = nullptr;
  RefPtr<AnimationManager> animationManager_;
  Size rootContainerSize_;
  std::string sourceName_;
  bool failed_ = false;
  int fileDepth_ = 0;  // scene files inside scene files
  // What one read (its file and every scene file inside it) has built so far; shared
  // with the readers of the files inside.
  struct ReadBudget {
    std::string outermostFile;
    std::size_t nodes = 0;
    std::size_t files = 0;
    bool refused = false;  // the whole read gives null; its one line is written
  };
  ReadBudget ownBudget_;
  ReadBudget* budget_ = &ownBudget_;
  bool spend(std::size_t nodes, std::size_t files);
  void refuseRead(const std::string& reason);
};

}  // namespace platform
