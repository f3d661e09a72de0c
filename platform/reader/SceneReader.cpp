/*
 * Builds a tree of nodes from a JSON scene description. A read resolves the name to a path, parses
 * the text, checks that each class in it has a loader, and then creates nodes depth first,
 * applying properties and bindings as it goes. A property may name another scene, which a nested
 * reader loads with the same owner and helpers. Nested readers share one budget of nodes and files
 * with the outermost reader, so a refusal at any depth makes the whole read return null. Per-read
 * state such as the root and the animation manager is replaced on each read.
 */
#include "platform/reader/SceneReader.h"

#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/files/FileLayer.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

constexpr const char* kTag = "reader";
// Scene files that name scene files: deeper than this is a loop.
constexpr int kMaximumFileDepth = 8;

// A selector is resolved by its target when the target resolves selectors, and
// otherwise (or when the target does not know it) by the reader's resolver.
template <typename Callback>
Callback resolveSelector(Ref* target, const std::string& selector, SelectorResolverProtocol* readerResolver,
                         Callback (SelectorResolverProtocol::*resolve)(Ref*, const std::string&)) {
  // Without a target the callback stays empty, and the reader's own resolver is not asked either.
  if (target == nullptr) return {};
  Callback callback;
  if (auto* resolver = dynamic_cast<SelectorResolverProtocol*>(target)) {
    callback = (resolver->*resolve)(target, selector);
  }
  if (!callback && readerResolver != nullptr) callback = (readerResolver->*resolve)(target, selector);
  return callback;
}

// Counts the node itself plus all its descendants: a root with two children, one of which has a
// child, gives 1 + 1 + 2 = 4. Contents of scene files named inside are not included; their own
// read counts them.
std::size_t countNodes(const scene_file::NodeDescription& description) {
  std::size_t count = 1;
  for (const auto& child : description.children) count += countNodes(child);
  return count;
}

}  // namespace

SceneReader* SceneReader::create(NodeLoaderLibrary* library) {
  auto* reader = new SceneReader();
  // A null library means the default one, so later code can use library_ without a check.
  reader->library_ = library != nullptr ? library : NodeLoaderLibrary::createDefault();
  // The caller gets an autoreleased reader and must retain it to keep it; readSubFile does so with
  // a RefPtr.
  reader->autorelease();
  return reader;
}

// "menu" becomes "menu.json" and "menu.json" stays as it is. The length test comes first because
// the subtraction would wrap around for names shorter than the extension.
std::string SceneReader::fileNameFor(const std::string& name) {
  static constexpr std::string_view kExtension = ".json";
  if (name.size() >= kExtension.size() &&
      name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) == 0) {
    return name;
  }
  return name + std::string(kExtension);
}

// With the root "scenes", "a.png" gives "scenes/a.png", while "/a.png" is absolute and stays
// unchanged. The test for an empty name protects front().
std::string SceneReader::pathInRoot(const std::string& name) const {
  if (rootPath_.empty() || (!name.empty() && name.front() == '/')) return name;
  return rootPath_.back() == '/' ? rootPath_ + name : rootPath_ + "/" + name;
}

Node* SceneReader::readNodeGraphFromFile(const std::string& name, Ref* owner) {
  return readNodeGraphFromFile(name, owner, Director::getInstance()->getWinSize());
}

Node* SceneReader::readNodeGraphFromFile(const std::string& name, Ref* owner, const Size& rootContainerSize) {
  const std::string fileName = fileNameFor(name);
  const FileLayer& files = FileLayer::getInstance();
  const std::string path = files.fullPathForFilename(fileName);
  if (path.empty()) {
    logWrite(LogPriority::Warn, kTag, "no scene file " + fileName + " in the search paths");
    return nullptr;
  }
  std::vector<std::uint8_t> data;
  if (!files.readFile(path, data)) {
    logWrite(LogPriority::Error, kTag, fileName + ": cannot be read");
    return nullptr;
  }
  return readNodeGraphFromText(std::string(data.begin(), data.end()), fileName, owner, rootContainerSize);
}

// Walks the tree depth first and stops at the first class without a loader, leaving its name in
// missing. readNode relies on this check: it uses the loader it looks up without testing for null.
bool SceneReader::checkLoaders(const scene_file::NodeDescription& description, std::string& missing) const {
  if (library_->getNodeLoader(description.className) == nullptr) {
    missing = description.className;
    return false;
  }
  for (const auto& child : description.children) {
    if (!checkLoaders(child, missing)) return false;
  }
  return true;
}

// Charges the shared budget and tells whether the read may go on. Reaching a limit exactly is
// still allowed; one more refuses. After a refusal each later call returns false without counting.
bool SceneReader::spend(std::size_t nodes, std::size_t files) {
  if (budget_->refused) return false;
  budget_->nodes += nodes;
  budget_->files += files;
  if (budget_->nodes <= kMaximumNodesPerRead && budget_->files <= kMaximumFilesPerRead) return true;
  refuseRead("the read builds more than " + std::to_string(kMaximumNodesPerRead) + " nodes or loads more than " +
             std::to_string(kMaximumFilesPerRead) + " scene files inside it (do the files name each other?)");
  return false;
}

void SceneReader::refuseRead(const std::string& reason) {
  // Only the first refusal is logged, since the readers further out run into the same refused
  // budget.
  if (budget_->refused) return;
  budget_->refused = true;
  const std::string& outermost = budget_->outermostFile;
  logWrite(LogPriority::Error, kTag,
           outermost + ": " + reason + (sourceName_ == outermost ? std::string() : " (at " + sourceName_ + ")"));
}

Node* SceneReader::readNodeGraphFromText(const std::string& json, const std::string& sourceName, Ref* owner,
                                         const Size& rootContainerSize) {
  scene_file::ParseResult parsed = scene_file::parseScene(json);
  if (!parsed.scene) {
    logWrite(LogPriority::Error, kTag, sourceName + ": " + parsed.error);
    return nullptr;
  }
  std::string missing;
  if (!checkLoaders(parsed.scene->root, missing)) {
    logWrite(LogPriority::Error, kTag, sourceName + ": no loader for the class \"" + missing + "\"");
    return nullptr;
  }
  const bool outermost = fileDepth_ == 0;
  // Only depth zero starts a fresh budget. A nested reader must keep adding to the one it was
  // given, or files naming each other would never use it up.
  if (outermost) ownBudget_ = {sourceName};
  // Set before spend, because a refusal names this source in its log message.
  sourceName_ = sourceName;
  // The whole description is charged before the first node is made, so an oversized scene costs no
  // node creation.
  if (!spend(countNodes(parsed.scene->root), 0)) return nullptr;

  owner_ = owner;
  // readNode takes the first node it creates as the root, so a reader used a second time must
  // start from null here.
  root_ = nullptr;
  rootContainerSize_ = rootContainerSize;
  failed_ = false;
  animationManager_ = AnimationManager::create();
  animationManager_->setSequences(parsed.scene->sequences, parsed.scene->autoPlaySequenceId);

  RefPtr<Node> root = readNode(parsed.scene->root, nullptr);
  // A refusal inside a nested scene does not set failed_ here, so the outermost reader also looks
  // at the budget and drops the partly built tree.
  if (failed_ || !root || (outermost && budget_->refused)) {
    root_ = nullptr;
    return nullptr;
  }
  // A user object already set while the tree was built is kept.
  if (root->getUserObject() == nullptr) root->setUserObject(animationManager_.get());
  // A negative id means no sequence starts by itself. Starting waits until the tree is complete,
  // so the animated nodes all exist.
  if (animationManager_->getAutoPlaySequenceId() >= 0) {
    animationManager_->runAnimationsForSequenceId(animationManager_->getAutoPlaySequenceId());
  }
  return root.get();
}

Ref* SceneReader::targetFor(scene_file::Target target) const {
  switch (target) {
    case scene_file::Target::Owner: return owner_;
    case scene_file::Target::Root: return root_;
    case scene_file::Target::None: break;
  }
  return nullptr;
}

Node* SceneReader::readNode(const scene_file::NodeDescription& description, Node* parent) {
  NodeLoader* loader = library_->getNodeLoader(description.className);
  RefPtr<Node> node = loader->createNode(parent, this);
  if (!node) {
    logWrite(LogPriority::Error, kTag, sourceName_ + ": the loader of \"" + description.className + "\" made no node");
    failed_ = true;
    return nullptr;
  }
  // The root is set before its properties and children are handled, so a target of Root resolves
  // throughout the tree, including on the root node itself.
  if (root_ == nullptr) {
    root_ = node.get();
    animationManager_->setRootNode(root_);
  }

  // Properties come before the children, so a child that asks for its parent's content size sees
  // the size after the parent's properties were applied.
  for (const auto& property : description.properties) applyProperty(loader, node.get(), parent, property);
  recordRole(description, node.get());
  assignMember(description, node.get());
  assignCustomProperties(description, node.get());
  for (const auto& childDescription : description.children) {
    Node* child = readNode(childDescription, node.get());
    // A null child comes with failed_ set, so each level returns at once and addChild never
    // receives null.
    if (failed_) return nullptr;
    node->addChild(child);
  }

  // Runs after the children are attached, so the callbacks go from the leaves up to the root. A
  // node that listens for itself replaces the reader's listener; the two are not both called.
  loader->onNodeLoaded(node.get(), this);
  if (auto* listener = dynamic_cast<NodeLoadedListenerProtocol*>(node.get())) {
    listener->onNodeLoaded(node.get(), loader);
  } else if (nodeLoadedListener_ != nullptr) {
    nodeLoadedListener_->onNodeLoaded(node.get(), loader);
  }
  return node.get();
}

void SceneReader::applyProperty(NodeLoader* loader, Node* node, Node* parent,
                                const scene_file::PropertyDescription& property) {
  // Recorded first, so the loader can see that the property is animated.
  if (!property.animations.empty()) {
    // The root has no parent, so its animated values are measured against the container size
    // passed to the read.
    const Size parentSize = parent != nullptr ? parent->getContentSize() : rootContainerSize_;
    animationManager_->addAnimatedProperty(node, property, parentSize, resolutionScale_);
  }

  switch (property.kind) {
    case scene_file::PropertyKind::Block: {
      const auto& block = std::get<scene_file::BlockValue>(property.value);
      BlockData data{block.selector, {}, targetFor(block.target)};
      data.callback = resolveSelector(data.target, block.selector, selectorResolver_,
                                      &SelectorResolverProtocol::onResolveMenuItemSelector);
      loader->applyBlock(node, parent, property.name, data, this);
      break;
    }
    case scene_file::PropertyKind::BlockControl: {
      const auto& block = std::get<scene_file::BlockValue>(property.value);
      BlockControlData data{block.selector, {}, targetFor(block.target), block.controlEvents};
      data.callback = resolveSelector(data.target, block.selector, selectorResolver_,
                                      &SelectorResolverProtocol::onResolveControlSelector);
      loader->applyBlockControl(node, parent, property.name, data, this);
      break;
    }
    case scene_file::PropertyKind::SceneFile:
      // readSubFile may return null, for example when the scene is not found, and the loader is
      // still called with it. Such a failure alone does not stop the outer read.
      loader->applySceneFile(node, parent, property.name, readSubFile(std::get<std::string>(property.value)), this);
      break;
    default: loader->applyProperty(node, parent, property, this); break;
  }
}

// The role of a node is what it is bound to: its member, else the selector its button
// calls, so logs and outside drivers can tell nodes apart.
void SceneReader::recordRole(const scene_file::NodeDescription& description, Node* node) {
  if (!description.memberName.empty()) {
    node->setRole(description.memberName);
    return;
  }
  // Without a member name, the first block property in the description decides, and later ones are
  // ignored.
  for (const auto& property : description.properties) {
    if (property.kind != scene_file::PropertyKind::Block && property.kind != scene_file::PropertyKind::BlockControl)
      continue;
    node->setRole(std::get<scene_file::BlockValue>(property.value).selector);
    return;
  }
}

void SceneReader::assignMember(const scene_file::NodeDescription& description, Node* node) {
  if (description.memberName.empty()) return;
  Ref* target = targetFor(description.memberTarget);
  // With no target the member is not assigned at all; the reader's assigner is only a fallback for
  // a target that exists but did not take it.
  if (target == nullptr) return;
  bool assigned = false;
  if (auto* assigner = dynamic_cast<MemberAssignerProtocol*>(target)) {
    assigned = assigner->onAssignMember(target, description.memberName, node);
  }
  if (!assigned && memberAssigner_ != nullptr) memberAssigner_->onAssignMember(target, description.memberName, node);
}

void SceneReader::assignCustomProperties(const scene_file::NodeDescription& description, Node* node) {
  // Each property is offered to the node, then the owner, then the reader's assigner, and the
  // first to return true ends the search. When the node is itself the owner, it is not asked
  // twice.
  for (const auto& [name, value] : description.customProperties) {
    if (auto* own = dynamic_cast<CustomPropertyAssignerProtocol*>(node);
        own && own->onAssignCustomProperty(node, name, value)) {
      continue;
    }
    if (auto* owner = dynamic_cast<CustomPropertyAssignerProtocol*>(owner_);
        owner && owner != dynamic_cast<CustomPropertyAssignerProtocol*>(node) &&
        owner->onAssignCustomProperty(node, name, value)) {
      continue;
    }
    if (customAssigner_ != nullptr && customAssigner_->onAssignCustomProperty(node, name, value)) continue;
    logWrite(LogPriority::Debug, kTag, sourceName_ + ": nobody took the custom property \"" + name + "\"");
  }
}

Node* SceneReader::readSubFile(const std::string& name) {
  // The outermost reader has depth 0, so nested depths 1 to 8 are read, and a scene at depth 8
  // that names another is refused.
  if (fileDepth_ + 1 > kMaximumFileDepth) {
    refuseRead("scene files nest deeper than " + std::to_string(kMaximumFileDepth) + " at " + name);
    return nullptr;
  }
  // Charges one file before looking for it, so a missing file counts too. Its nodes are charged
  // when its text is read.
  if (!spend(0, 1)) return nullptr;
  RefPtr<SceneReader> sub = SceneReader::create(library_.get());
  // This and the depth below must be set before the read starts, since they decide whose budget is
  // charged and whether the reader counts as outermost.
  sub->budget_ = budget_;
  sub->memberAssigner_ = memberAssigner_;
  sub->selectorResolver_ = selectorResolver_;
  sub->customAssigner_ = customAssigner_;
  sub->nodeLoadedListener_ = nodeLoadedListener_;
  sub->rootPath_ = rootPath_;
  sub->resolutionScale_ = resolutionScale_;
  sub->loadedSheets_ = loadedSheets_;
  sub->fileDepth_ = fileDepth_ + 1;
  Node* root = sub->readNodeGraphFromFile(name, owner_, rootContainerSize_);
  // The nested reader began with a copy of the loaded sheets; merging hands back what it added, so
  // scenes read later start with those as well.
  loadedSheets_.merge(sub->loadedSheets_);
  return root;
}

}  // namespace platform
