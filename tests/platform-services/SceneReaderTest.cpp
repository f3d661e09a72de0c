/*
 * Builds node trees from scene JSON through SceneReader and checks what the nodes, their loaders
 * and their owner get to see, and in which order. A recording node, loader and owner append a line
 * to one shared list at each step, and the main test compares that list with the full expected
 * sequence. Other tests read files from a temporary folder through the shared file layer, to check
 * failure messages, scenes that name other scenes, and the limits on depth, nodes and files per
 * read. The last test runs keyframe animation by setting the sequence time by hand. Each test
 * empties the autorelease pool at its end, so anything needed until then is held in a RefPtr.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/RefPtr.h"
#include "platform/files/FileLayer.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneReader.h"
#include "platform/scene/Node.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::BlockControlData;
using platform::BlockData;
using platform::Node;
using platform::NodeLoader;
using platform::PropertyContext;
using platform::Ref;
using platform::SceneReader;

// Shared by the recording node, loader and owner, so that their calls end up in one timeline. The
// fixture empties it before each test; lines left by an earlier test would break the exact
// comparison.
std::vector<std::string> events;

// Answers "?" for an object that is not a Node, and for null as well, because dynamic_cast of a
// null pointer yields null.
std::string nameOf(Ref* object) {
  auto* node = dynamic_cast<Node*>(object);
  return node != nullptr ? node->getName() : std::string("?");
}

// A node that says when its loading ended and keeps the callback its block gave it.
class RecordingNode : public Node, public platform::NodeLoadedListenerProtocol {
 public:
  static RecordingNode* create() { return platform::createInitialised<RecordingNode>(); }
  // Uses the node's name, so it is only telling once the name property has been applied.
  void onNodeLoaded(Node*, NodeLoader*) override { events.push_back("loaded " + getName()); }
  // Both callbacks stay empty until a block property sets them. Calling an empty one would throw,
  // so tests check it for truth or know that it was resolved.
  platform::MenuItemCallback click;
  platform::ControlCallback control;
};

class RecordingLoader : public NodeLoader {
 public:
  static RecordingLoader* create() {
    // The pool takes over the creator's reference, so a caller that wants to keep the loader has
    // to retain it before the pool is next cleared. The fixture passes it straight to the library.
    auto* loader = new RecordingLoader();
    loader->autorelease();
    return loader;
  }
  // The log line carries no name because the node has none yet: its properties are applied only
  // after it exists.
  Node* createNode(Node*, SceneReader*) override {
    events.push_back("create");
    return RecordingNode::create();
  }

 protected:
  // Logs first, then hands over to the base class, which applies the name. Without that call the
  // nodes would stay nameless, and the later log lines and getChildByName lookups would fail.
  void onHandlePropTypeString(const PropertyContext<std::string>& property) override {
    events.push_back("property " + property.name + "=" + property.value);
    NodeLoader::onHandlePropTypeString(property);
  }
  // Called even if nobody resolved the selector, in which case the callback is empty. The
  // static_cast holds because createNode returns nothing but RecordingNode; a loader that created
  // other classes would need a check here.
  void onHandlePropTypeBlock(const PropertyContext<BlockData>& property) override {
    const BlockData& block = property.value;
    events.push_back("block " + block.selector + (block.callback ? " resolved" : " unresolved"));
    static_cast<RecordingNode*>(property.node)->click = block.callback;
  }
  void onHandlePropTypeBlockControl(const PropertyContext<BlockControlData>& property) override {
    const BlockControlData& block = property.value;
    events.push_back("blockControl " + block.selector + (block.callback ? " resolved" : " unresolved") +
                     " events=" + std::to_string(block.controlEvents));
    static_cast<RecordingNode*>(property.node)->control = block.callback;
  }
};

// The reader's owner, as a screen class would be.
class Owner : public Ref,
              public platform::MemberAssignerProtocol,
              public platform::SelectorResolverProtocol,
              public platform::CustomPropertyAssignerProtocol {
 public:
  // Keeps playButton as a plain pointer without retaining it, so it is valid only as long as the
  // tree is. The return value tells whether the member was meant for this owner; for a target of
  // "root" it is false.
  bool onAssignMember(Ref* target, const std::string& memberName, Node* node) override {
    events.push_back("member " + memberName + " target=" + (target == this ? "owner" : nameOf(target)));
    if (target == this && memberName == "playButton") playButton = node;
    return target == this;
  }
  // Resolves a single selector and returns an empty function for the others, which is how the
  // scene's "missing" selector becomes unresolved. The lambda captures this, so it must not be
  // called once the Owner is gone.
  platform::MenuItemCallback onResolveMenuItemSelector(Ref* target, const std::string& selector) override {
    events.push_back("resolve " + selector);
    if (target == this && selector == "onPlay") return [this](Ref* sender) { pressedBy = nameOf(sender); };
    return {};
  }
  // Accepts any selector with a callback that does nothing, as the tests look only at whether one
  // was resolved.
  platform::ControlCallback onResolveControlSelector(Ref*, const std::string& selector) override {
    events.push_back("resolve control " + selector);
    return [](Ref*, int) {};
  }
  bool onAssignCustomProperty(Ref* target, const std::string& name, const platform::Value& value) override {
    events.push_back("custom " + name + "=" + value.asString() + " on " + nameOf(target));
    return true;
  }
  Node* playButton = nullptr;
  std::string pressedBy;
};

// The root has children a and b, and a has a child c. The name comes first in each property list,
// so every later event can say which node it belongs to. Between them the nodes cover members
// aimed at both the owner and the root, a block that resolves, one that does not, and a control
// block with an event number.
constexpr char kBindingScene[] = R"({
  "format": "vesko-scene", "version": 1,
  "root": {"class": "RecordingNode",
    "properties": [{"name": "name", "kind": "string", "value": "root"}],
    "custom": [{"name": "seat", "value": 2}],
    "children": [
      {"class": "RecordingNode", "member": {"name": "playButton", "target": "owner"},
       "properties": [{"name": "name", "kind": "string", "value": "a"},
                      {"name": "block", "kind": "block", "value": {"selector": "onPlay", "target": "owner"}}],
       "custom": [{"name": "level", "value": 3}],
       "children": [{"class": "RecordingNode", "member": {"name": "deep", "target": "root"},
                     "properties": [{"name": "name", "kind": "string", "value": "c"}]}]},
      {"class": "RecordingNode", "member": {"name": "other", "target": "root"},
       "properties": [{"name": "name", "kind": "string", "value": "b"},
                      {"name": "block", "kind": "blockControl", "value": {"selector": "onSlide", "target": "owner", "events": 4}},
                      {"name": "block", "kind": "block", "value": {"selector": "missing", "target": "owner"}}]}
    ]}
})";

class SceneReaderTest : public testing::Test {
 protected:
  // The library must know RecordingNode before anything is read, because a class without a loader
  // makes the whole read fail.
  void SetUp() override {
    events.clear();
    library_ = platform::NodeLoaderLibrary::createDefault();
    library_->registerNodeLoader("RecordingNode", RecordingLoader::create());
    reader_ = SceneReader::create(library_.get());
  }
  // Releases what the test left in the pool, so that nodes do not live on into the next test.
  // GoogleTest calls this before the fixture's members are destroyed.
  void TearDown() override { platform::AutoreleasePool::getInstance().clear(); }

  // Declared before reader_ and therefore destroyed after it, so the library outlives the
  // fixture's hold on the reader that was created with it.
  platform::RefPtr<platform::NodeLoaderLibrary> library_;
  platform::RefPtr<SceneReader> reader_;
};

// Pins the complete call order, since code in a real owner or node may depend on it.
TEST_F(SceneReaderTest, CallsTheOwnersCallbacksInOrder) {
  // Stands before root so that it is destroyed after it; the callback stored in node a points back
  // to this object.
  Owner owner;
  reader_->setMemberAssigner(&owner);  // members of the root go to the owner too
  platform::RefPtr<Node> root =
      reader_->readNodeGraphFromText(kBindingScene, "binding.json", &owner, platform::Size(480, 320));
  ASSERT_TRUE(root);

  // For each node the order is create, properties as listed in the file, member, custom
  // properties, children, and finally loaded. A selector is resolved just before its block reaches
  // the loader. Because loaded waits for the children, c reports before a, and the root comes
  // last. A node can therefore count on its whole subtree in onNodeLoaded, while a member is
  // assigned before the node's children exist.
  const std::vector<std::string> expected = {"create",
                                             "property name=root",
                                             "custom seat=2 on root",
                                             "create",
                                             "property name=a",
                                             "resolve onPlay",
                                             "block onPlay resolved",
                                             "member playButton target=owner",
                                             "custom level=3 on a",
                                             "create",
                                             "property name=c",
                                             "member deep target=root",
                                             "loaded c",
                                             "loaded a",
                                             "create",
                                             "property name=b",
                                             "resolve control onSlide",
                                             "blockControl onSlide resolved events=4",
                                             "resolve missing",
                                             "block missing unresolved",
                                             "member other target=root",
                                             "loaded b",
                                             "loaded root"};
  EXPECT_EQ(events, expected);

  ASSERT_EQ(root->getChildrenCount(), 2u);
  Node* a = root->getChildByName("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(owner.playButton, a);
  EXPECT_EQ(a->getChildByName("c")->getParent(), a);
  // Runs the function that the owner returned, to show that it travelled from resolver to loader
  // to node intact. The sender's name comes back in pressedBy.
  static_cast<RecordingNode*>(a)->click(a);
  EXPECT_EQ(owner.pressedBy, "a");
  // b asked for the selector "missing", got an empty function and still loaded normally.
  EXPECT_FALSE(static_cast<RecordingNode*>(root->getChildByName("b"))->click);
  EXPECT_EQ(reader_->getRootNode(), root.get());
  // The reader attaches its animation manager to the root, so code that holds only the node can
  // still reach the animations.
  EXPECT_EQ(root->getUserObject(), reader_->getAnimationManager());
}

// A scene can be shown without any owner. Its selectors and members then lead nowhere, but that
// must not fail the read.
TEST_F(SceneReaderTest, WithoutAnOwnerNothingIsBoundAndNothingBreaks) {
  platform::RefPtr<Node> root =
      reader_->readNodeGraphFromText(kBindingScene, "binding.json", nullptr, platform::Size(480, 320));
  ASSERT_TRUE(root);
  // The block property still reaches the loader, only with an empty callback, so a loader has to
  // cope with that.
  EXPECT_EQ(std::count(events.begin(), events.end(), "block onPlay unresolved"), 1);
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.starts_with("member"); }), 0);
}

// One read covers the common node properties, with resolution scale and parent size both in play.
// The scene leaves out "version", which is allowed.
TEST_F(SceneReaderTest, PlainNodePropertiesAreApplied) {
  constexpr char kScene[] = R"({"format": "vesko-scene", "root": {"class": "Node",
    "properties": [{"name": "contentSize", "kind": "size", "value": {"width": 50, "height": 50, "type": "percent"}}],
    "children": [{"class": "Node", "properties": [
      {"name": "position", "kind": "position", "value": {"x": 10, "y": 20, "type": "topRight"}},
      {"name": "anchorPoint", "kind": "point", "value": [0, 1]},
      {"name": "scale", "kind": "scaleLock", "value": {"x": 2, "y": 3, "type": "multiplyResolution"}},
      {"name": "rotation", "kind": "degrees", "value": 45},
      {"name": "skewX", "kind": "float", "value": 10},
      {"name": "tag", "kind": "integer", "value": 7},
      {"name": "localZOrder", "kind": "integer", "value": 5},
      {"name": "visible", "kind": "check", "value": false},
      {"name": "color", "kind": "colour", "value": [10, 20, 30]},
      {"name": "opacity", "kind": "byte", "value": 128},
      {"name": "cascadeOpacityEnabled", "kind": "check", "value": true}]}]}})";
  // Has to be set before the read, because values are resolved to final numbers while the tree is
  // being built.
  reader_->setResolutionScale(0.5f);
  platform::RefPtr<Node> root = reader_->readNodeGraphFromText(kScene, "plain.json", nullptr, platform::Size(480, 320));
  ASSERT_TRUE(root);
  // Half of the 480 by 320 passed in, since the root has no parent to measure against.
  EXPECT_EQ(root->getContentSize(), platform::Size(240, 160));
  Node* child = root->getChildren().at(0);
  // Measured from the top right of the root's resolved size: 240 - 10 = 230 and 160 - 20 = 140.
  // This works only if the parent's size is applied before its children are read.
  EXPECT_EQ(child->getPosition(), platform::Vec2(230, 140));
  EXPECT_EQ(child->getAnchorPoint(), platform::Vec2(0, 1));
  EXPECT_FLOAT_EQ(child->getScaleX(), 1);
  EXPECT_FLOAT_EQ(child->getScaleY(), 1.5f);
  EXPECT_FLOAT_EQ(child->getRotation(), 45);
  EXPECT_FLOAT_EQ(child->getSkewX(), 10);
  EXPECT_EQ(child->getTag(), 7);
  EXPECT_EQ(child->getLocalZOrder(), 5);
  EXPECT_FALSE(child->isVisible());
  EXPECT_EQ(child->getColor(), platform::Color3B(10, 20, 30));
  EXPECT_EQ(child->getOpacity(), 128);
  EXPECT_TRUE(child->isCascadeOpacityEnabled());
}

// A property that the loader does not know costs one warning and nothing else. The tag stands
// after it in the list, which shows that reading goes on past the unknown one.
TEST_F(SceneReaderTest, UnknownPropertiesAreSkippedWithAWarning) {
  constexpr char kScene[] = R"({"format": "vesko-scene", "root": {"class": "Node", "properties": [
    {"name": "sparkle", "kind": "check", "value": true},
    {"name": "tag", "kind": "integer", "value": 3}]}})";
  platform::LogCapture log;
  platform::RefPtr<Node> root = reader_->readNodeGraphFromText(kScene, "extra.json", nullptr, platform::Size(10, 10));
  ASSERT_TRUE(root);
  EXPECT_EQ(root->getTag(), 3);
  EXPECT_TRUE(log.contains("\"sparkle\""));
  EXPECT_EQ(log.count(platform::LogPriority::Warn), 1u);
}

// Points the shared file layer at a folder's "scenes" subfolder while it lives.
class ScenesIn {
 public:
  // The initialisers copy the old settings before the body replaces them. The file layer is a
  // single shared instance, so settings left behind would send later tests to this test's folder.
  explicit ScenesIn(const TempFolder& root)
      : savedPaths_(files().getSearchPaths()), savedRoot_(files().getResourceRoot()) {
    files().setResourceRoot(root.path());
    files().setSearchPaths({"scenes"});
  }
  // Runs even if an ASSERT leaves the test early, which cleanup at the end of the test body would
  // not.
  ~ScenesIn() {
    files().setResourceRoot(savedRoot_);
    files().setSearchPaths(savedPaths_);
  }

 private:
  static platform::FileLayer& files() { return platform::FileLayer::getInstance(); }
  std::vector<std::string> savedPaths_;
  std::string savedRoot_;
};

// The logged text is matched in part, but the priority exactly: a missing file is only a warning,
// a broken one an error.
struct BadFileCase {
  const char* label;
  std::string content;  // empty: no file at all
  std::string logPart;
  platform::LogPriority priority;
};

class BadSceneFile : public testing::TestWithParam<BadFileCase> {};

// Whatever is wrong with the file, the caller gets null and the log gets a single line. Using its
// own reader and the default library keeps the recording classes out of this suite.
TEST_P(BadSceneFile, GivesNullAndOneClearLine) {
  const auto& c = GetParam();
  TempFolder root;
  if (!c.content.empty()) root.write("scenes/home-scene/HomeScene.json", c.content);
  // Comes after root, so the old search paths are back in place before the folder object is
  // destroyed.
  const ScenesIn scenes(root);

  platform::LogCapture log;
  platform::RefPtr<SceneReader> reader = SceneReader::create(platform::NodeLoaderLibrary::createDefault());
  EXPECT_EQ(reader->readNodeGraphFromFile("home-scene/HomeScene", nullptr, platform::Size(480, 320)), nullptr);
  // Counts lines of every priority. Together with the count by priority below, this shows that the
  // one line is also the expected one.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains(c.logPart)) << (log.lines().empty() ? "" : log.lines()[0].message);
  EXPECT_EQ(log.count(c.priority), 1u);

  // This suite does not use the SceneReaderTest fixture and its TearDown, so it has to empty the
  // pool itself.
  platform::AutoreleasePool::getInstance().clear();
}

// The rows fail at successive stages: finding the file, parsing its JSON, checking its values and
// building its nodes. Parse faults carry the file name followed by the path inside it.
// UnknownClass is well-formed, so it passes the parser and fails only when the loader is looked
// up.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSceneFile,
    testing::Values(
        BadFileCase{"Missing", "", "no scene file home-scene/HomeScene.json", platform::LogPriority::Warn},
        BadFileCase{"NotJson", "{\"format\": \"vesko-scene\", \"root\": {", "home-scene/HomeScene.json: not JSON",
                    platform::LogPriority::Error},
        BadFileCase{
            "BadValue",
            R"({"format": "vesko-scene", "root": {"class": "Node", "properties": [{"name": "opacity", "kind": "byte", "value": -1}]}})",
            "home-scene/HomeScene.json: /root/properties/0/value: byte must be from 0 to 255",
            platform::LogPriority::Error},
        BadFileCase{
            "NumberOutOfRange",
            R"({"format": "vesko-scene", "root": {"class": "Node", "properties": [{"name": "rotation", "kind": "degrees", "value": 1e999}]}})",
            "home-scene/HomeScene.json: /root/properties/0/value: the number 1e999 is out of range",
            platform::LogPriority::Error},
        BadFileCase{"UnknownClass",
                    R"({"format": "vesko-scene", "root": {"class": "Node", "children": [{"class": "HomeScene"}]}})",
                    "no loader for the class \"HomeScene\"", platform::LogPriority::Error}),
    [](const auto& info) { return std::string(info.param.label); });

// The extension is added only if it is absent, so callers may pass either form. Likewise a root
// path works with or without its final slash, and the joined path has exactly one.
TEST_F(SceneReaderTest, FileNamesGetTheirExtensionOnce) {
  EXPECT_EQ(SceneReader::fileNameFor("common/InfoDialog"), "common/InfoDialog.json");
  EXPECT_EQ(SceneReader::fileNameFor("common/InfoDialog.json"), "common/InfoDialog.json");
  reader_->setRootPath("Resources-gen/");
  EXPECT_EQ(reader_->pathInRoot("pack-0.plist"), "Resources-gen/pack-0.plist");
  reader_->setRootPath("Resources-gen");
  EXPECT_EQ(reader_->pathInRoot("pack-0.plist"), "Resources-gen/pack-0.plist");
}

// Covers a scene that embeds another one, then a scene that embeds itself.
TEST_F(SceneReaderTest, SceneFilesNameOtherSceneFiles) {
  TempFolder root;
  root.write("scenes/common/Badge.json", R"({"format": "vesko-scene", "root": {"class": "RecordingNode",
    "properties": [{"name": "name", "kind": "string", "value": "badge"}],
    "member": {"name": "badge", "target": "owner"}}})");
  root.write("scenes/loop.json", R"({"format": "vesko-scene", "root": {"class": "SceneFile",
    "properties": [{"name": "file", "kind": "sceneFile", "value": "loop"}]}})");
  const ScenesIn scenes(root);

  Owner owner;
  // The embedded file's root becomes a child of the SceneFile node and does not replace it, hence
  // the single child named "badge". The owner is passed on to the inner read, so the inner scene's
  // member reaches it as well.
  platform::RefPtr<Node> holder = reader_->readNodeGraphFromText(
      R"({"format": "vesko-scene", "root": {"class": "SceneFile",
          "properties": [{"name": "file", "kind": "sceneFile", "value": "common/Badge"}]}})",
      "holder.json", &owner, platform::Size(100, 100));
  ASSERT_TRUE(holder);
  ASSERT_EQ(holder->getChildrenCount(), 1u);
  EXPECT_EQ(holder->getChildren()[0]->getName(), "badge");
  // Owner stores a node only under the name "playButton", so assigning "badge" leaves this null
  // although the event was logged.
  EXPECT_EQ(owner.playButton, nullptr);
  EXPECT_NE(std::find(events.begin(), events.end(), "member badge target=owner"), events.end());

  // A file that names itself stops at the nesting limit instead of recursing away,
  // and the read gives nothing rather than a tree cut at an arbitrary depth.
  platform::LogCapture log;
  platform::RefPtr<Node> loop = reader_->readNodeGraphFromFile("loop", nullptr, platform::Size(10, 10));
  EXPECT_FALSE(loop);
  // The failure passes back through eight nested reads, yet only one line may come of it.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("loop.json: scene files nest deeper than 8 at loop"));
}

// Scene files that name each other many times: each row is a file set and the file
// read first. Every read is refused whole, with one line, before it grows large.
struct FanOutCase {
  const char* label;
  std::vector<std::pair<std::string, std::string>> files;
  bool loads;
  // Empty for rows that load, which lets them leave the field out.
  const char* fault = "";
  friend void PrintTo(const FanOutCase& c, std::ostream* out) { *out << c.label; }
};

// One message serves both limits. It spells out the numbers, so changing either limit in the
// reader means changing this text too.
constexpr char kTooMuch[] = "the read builds more than 20000 nodes or loads more than 256 scene files";

// Repeats the same "file" property, and each repeat loads the file again: namingFiles("leaf", 3)
// reads leaf three times. The name goes into the JSON as it is, so it must not contain quotes or
// backslashes.
std::string namingFiles(const std::string& name, int times) {
  std::string properties;
  for (int i = 0; i < times; ++i) {
    properties +=
        std::string(i == 0 ? "" : ", ") + R"({"name": "file", "kind": "sceneFile", "value": ")" + name + "\"}";
  }
  return R"({"format": "vesko-scene", "root": {"class": "Node", "properties": [)" + properties + "]}}";
}

// Builds count children below one root, so the file holds count + 1 nodes. The limit rows depend
// on that extra one.
std::string manyNodes(std::size_t count) {
  std::string children;
  for (std::size_t i = 0; i < count; ++i) children += std::string(i == 0 ? "" : ", ") + R"({"class": "Node"})";
  return R"({"format": "vesko-scene", "root": {"class": "Node", "children": [)" + children + "]}}";
}

class SceneFileFanOut : public testing::TestWithParam<FanOutCase> {};

// Limits apply to a whole read including every file it pulls in, not to each file separately.
TEST_P(SceneFileFanOut, IsBoundedPerRead) {
  TempFolder root;
  for (const auto& [name, content] : GetParam().files) root.write("scenes/" + name + ".json", content);
  const ScenesIn scenes(root);

  platform::LogCapture log;
  platform::RefPtr<SceneReader> reader = SceneReader::create(platform::NodeLoaderLibrary::createDefault());
  platform::RefPtr<Node> node = reader->readNodeGraphFromFile("first", nullptr, platform::Size(10, 10));
  if (GetParam().loads) {
    EXPECT_TRUE(node);
    EXPECT_EQ(log.count(platform::LogPriority::Error), 0u);
  } else {
    EXPECT_FALSE(node);
    // An error met deep inside the nested files must surface once, under the name of the file that
    // was asked for, so the text starts with first.json even if another file crossed the limit.
    EXPECT_EQ(log.count(platform::LogPriority::Error), 1u);
    EXPECT_TRUE(log.contains(std::string("first.json: ") + GetParam().fault))
        << (log.lines().empty() ? "" : log.lines().back().message);
  }
  // A fresh read on the same reader starts with a fresh budget.
  root.write("scenes/small.json", manyNodes(2));
  // Three nodes are far below the limit, so this fails only if counts from the previous read,
  // refused or not, are carried over.
  EXPECT_TRUE(platform::RefPtr<Node>(reader->readNodeGraphFromFile("small", nullptr, platform::Size(10, 10))));

  platform::AutoreleasePool::getInstance().clear();
}

// ManySmallFilesInside loads 300 files against a limit of 256. ManyNodesAcrossFiles needs few
// files but builds 3 * 8001 = 24003 nodes. WideFilesNestedShallow stays well within the depth
// limit, yet 20 mids with 20 leaves each make 20 + 400 = 420 loads. OneHugeFile has 20000 children
// plus its root, one node too many, while JustUnderTheNodeLimit reaches exactly 20000 and loads.
// ManyFilesWithinTheLimit loads leaf 200 times and so passes.
INSTANTIATE_TEST_SUITE_P(
    Reads, SceneFileFanOut,
    testing::Values(
        // Saved as itself, the six-fold self loop would build two million nodes.
        FanOutCase{"SelfLoopSixTimes", {{"first", namingFiles("first", 6)}}, false, "scene files nest deeper than 8"},
        FanOutCase{"TwoFilesNamingEachOther",
                   {{"first", namingFiles("second", 3)}, {"second", namingFiles("first", 3)}},
                   false,
                   "scene files nest deeper than 8"},
        FanOutCase{
            "ManySmallFilesInside", {{"first", namingFiles("leaf", 300)}, {"leaf", manyNodes(1)}}, false, kTooMuch},
        FanOutCase{
            "ManyNodesAcrossFiles", {{"first", namingFiles("leaf", 3)}, {"leaf", manyNodes(8000)}}, false, kTooMuch},
        FanOutCase{"WideFilesNestedShallow",
                   {{"first", namingFiles("mid", 20)}, {"mid", namingFiles("leaf", 20)}, {"leaf", manyNodes(1)}},
                   false,
                   kTooMuch},
        FanOutCase{"OneHugeFile", {{"first", manyNodes(SceneReader::kMaximumNodesPerRead)}}, false, kTooMuch},
        FanOutCase{"JustUnderTheNodeLimit", {{"first", manyNodes(SceneReader::kMaximumNodesPerRead - 1)}}, true},
        FanOutCase{"ManyFilesWithinTheLimit", {{"first", namingFiles("leaf", 200)}, {"leaf", manyNodes(1)}}, true}),
    [](const auto& info) { return std::string(info.param.label); });

// The root fills the size passed to the read, which gives the child's percent positions a known
// parent. Opacity and position belong to sequence 0 and visibility to sequence 1. The position
// track starts only at 0.5, which leaves a stretch before its first keyframe to test.
constexpr char kAnimatedScene[] = R"({"format": "vesko-scene",
  "sequences": [{"id": 0, "name": "fade", "duration": 1.0, "chainedId": 1}, {"id": 1, "name": "after", "duration": 0.5}],
  "root": {"class": "Node",
    "properties": [{"name": "contentSize", "kind": "size", "value": {"width": 100, "height": 100, "type": "percent"}}],
    "children": [{"class": "Node", "properties": [
    {"name": "opacity", "kind": "byte", "value": 255,
     "animated": {"0": [{"time": 0, "value": 0}, {"time": 1, "value": 200}]}},
    {"name": "position", "kind": "position", "value": {"x": 0, "y": 0},
     "animated": {"0": [{"time": 0.5, "value": {"x": 50, "y": 50, "type": "percent"}, "easing": "instant"},
                        {"time": 1, "value": {"x": 100, "y": 0, "type": "percent"}}]}},
    {"name": "visible", "kind": "check", "value": true,
     "animated": {"1": [{"time": 0, "value": true}, {"time": 0.25, "value": false}]}}]}]}})";

// Moves the time by hand with setSequenceTime, so the results depend on no clock.
TEST_F(SceneReaderTest, AnimatedPropertiesTweenThroughTheirKeyframes) {
  platform::RefPtr<Node> root =
      reader_->readNodeGraphFromText(kAnimatedScene, "animated.json", nullptr, platform::Size(200, 100));
  ASSERT_TRUE(root);
  Node* node = root->getChildren().at(0);
  EXPECT_EQ(node->getOpacity(), 255);  // the base value until a sequence runs
  platform::AnimationManager* manager = reader_->getAnimationManager();
  EXPECT_TRUE(manager->hasAnimatedProperty(node, "opacity"));
  EXPECT_FALSE(manager->hasAnimatedProperty(node, "tag"));
  // Keyframes are looked up by node, sequence id and property name together, so one property can
  // have a separate track in each sequence.
  ASSERT_NE(manager->getKeyframes(node, 0, "opacity"), nullptr);

  ASSERT_TRUE(manager->runAnimationsForSequenceNamed("fade"));
  EXPECT_EQ(manager->getRunningSequenceName(), "fade");
  // Starting a sequence applies its state at time 0 at once, replacing the base value of 255
  // before any time has passed.
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->getPosition(), platform::Vec2(100, 50));  // held until its first keyframe
  manager->setSequenceTime(0.5f);
  // Without an easing the value moves linearly from 0 to 200 over one second: 100 at 0.5 and 150
  // at 0.75.
  EXPECT_EQ(node->getOpacity(), 100);
  manager->setSequenceTime(0.75f);
  EXPECT_EQ(node->getOpacity(), 150);
  EXPECT_EQ(node->getPosition(), platform::Vec2(100, 50));  // "instant" jumps only at the next keyframe
  manager->setSequenceTime(1.0f);
  // 100% of the parent's width of 200 and 0% of its height. Percent keyframes are resolved against
  // the parent just like a plain position.
  EXPECT_EQ(node->getPosition(), platform::Vec2(200, 0));
  // An unknown name is reported through the return value, so a caller can test for an optional
  // sequence.
  EXPECT_FALSE(manager->runAnimationsForSequenceNamed("nothing"));
}

}  // namespace
