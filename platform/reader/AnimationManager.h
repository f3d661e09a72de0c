#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/reader/SceneDescription.h"

namespace platform {

class Node;

// The timelines of one read scene file: its sequences, and for each animated
// property of each node the base value and the keyframes per sequence. Running a
// sequence turns the keyframes into actions on the nodes. The manager is kept
// by the file's root node (as its user object); it refers to the nodes of that
// tree without holding them, so it is valid while the tree is.
class AnimationManager : public Ref {
 public:
  static AnimationManager* create();

  void setSequences(std::vector<scene_file::SequenceDescription> sequences, int autoPlaySequenceId);
  const std::vector<scene_file::SequenceDescription>& getSequences() const { return sequences_; }
  int getAutoPlaySequenceId() const { return autoPlaySequenceId_; }
  const scene_file::SequenceDescription* findSequence(const std::string& name) const;
  const scene_file::SequenceDescription* findSequence(int id) const;

  void setRootNode(Node* root) { root_ = root; }
  Node* getRootNode() const { return root_; }

  // Records an animated property (one with keyframes) of a node. Positions and
  // sizes are resolved against `parentSize` now, as the base value was.
  void addAnimatedProperty(Node* node, const scene_file::PropertyDescription& property, const Size& parentSize,
                           float resolutionScale);
  bool hasAnimatedProperty(Node* node, const std::string& propertyName) const;
  const scene_file::PropertyValue* getBaseValue(Node* node, const std::string& propertyName) const;
  const std::vector<scene_file::Keyframe>* getKeyframes(Node* node, int sequenceId,
                                                        const std::string& propertyName) const;
  std::vector<Node*> getAnimatedNodes() const;

  // Objects a loader prepared for an animated property (a sprite frame for each
  // frame name), kept by name so that running a sequence can show them.
  void setObject(Node* node, const std::string& propertyName, const std::string& key, Ref* object);
  Ref* getObject(Node* node, const std::string& propertyName, const std::string& key) const;

  // Runs the sequence on every animated node: each property holds its first
  // keyframe until that keyframe's time, then tweens to each next one with the
  // easing of the keyframe it leaves ("instant" jumps at the next keyframe).
  // Time runs on a timer of the root node, so it waits while the root is paused
  // or not yet in a running scene. When the sequence's duration has passed the
  // completion callback runs, then a chained sequence starts. Starting a sequence
  // stops the one running. False for an unknown sequence.
  bool runAnimationsForSequenceNamed(const std::string& name);
  bool runAnimationsForSequenceId(int id);
  void stopAnimations();
  // Moves the running sequence to `seconds` from its start and applies the values (tests, seeking).
  void setSequenceTime(float seconds);

  // How an animated property whose values are objects (a sprite frame) is shown;
  // the loader that prepared the objects installs it.
  using ObjectApplier = std::function<void(Node* node, const std::string& propertyName, Ref* object)>;
  static void setObjectApplier(ObjectApplier applier);
  const std::string& getRunningSequenceName() const { return runningSequence_; }
  void setAnimationCompletedCallback(std::function<void(const std::string& sequenceName)> callback) {
    completed_ = std::move(callback);
  }

 private:
  AnimationManager() = default;
  // A keyframe reduced to numbers (up to four: x, y or r, g, b) or an object key.
  struct Sample {
    float time = 0;
    std::array<float, 4> numbers{};
    std::string key;
    scene_file::Easing easing = scene_file::Easing::Linear;
    float rate = 2;
  };
  struct Track {
    scene_file::PropertyKind kind;
    scene_file::PropertyValue base;
    std::map<int, std::vector<scene_file::Keyframe>> keyframes;  // by sequence id, as read
    std::map<int, std::vector<Sample>> samples;  // by sequence id, resolved
  };
  using TrackKey = std::pair<Node*, std::string>;

  void apply(Node* node, const std::string& name, const Track& track, const std::vector<Sample>& samples,
             float time) const;
  void tick(float dt);
  void sequenceCompleted();

  std::vector<scene_file::SequenceDescription> sequences_;
  int autoPlaySequenceId_ = -1;
  Node* root_ = nullptr;
  std::map<TrackKey, Track> tracks_;
  std::vector<Node*> nodesInOrder_;
  std::map<std::pair<TrackKey, std::string>, RefPtr<Ref>> objects_;
  std::string runningSequence_;
  int runningId_ = -1;
  float elapsed_ = 0;
  float duration_ = 0;
  std::function<void(const std::string&)> completed_;
};

}  // namespace platform
