/*
 * Plays keyframed sequences on the nodes of a scene tree. addAnimatedProperty turns each keyframe
 * into plain numbers or an object key, stored per node, property and sequence. Running a sequence
 * sets the running id, applies time zero and schedules a timer on the root; each tick moves
 * elapsed_ on, and setSequenceTime hands the tracks that have samples for the sequence to apply,
 * which interpolates and calls the node's setter. At the end the timer stops, the callback runs
 * and a chained sequence may start. The sequences and the root must be set before anything can
 * run.
 */
#include "platform/reader/AnimationManager.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/reader/PropertyResolution.h"
#include "platform/scene/Node.h"

namespace platform {
namespace {

using scene_file::Easing;
using scene_file::PropertyKind;

constexpr const char* kTimerKey = "scene-file-sequence";

// One applier serves all managers. As a local static it is built on first use, so a call during
// static initialisation finds it ready.
AnimationManager::ObjectApplier& objectApplier() {
  static AnimationManager::ObjectApplier applier;
  return applier;
}

// Maps the fraction t (0 to 1) of a segment to the fraction of the value change. With rate 2, t =
// 0.25 gives 0.0625 for EaseIn, 0.5 for EaseOut and 0.125 for EaseInOut. Instant stays at 0, so
// the value holds until the next keyframe takes over.
float eased(Easing easing, float rate, float t) {
  switch (easing) {
    case Easing::Instant: return 0.0f;
    case Easing::Linear: return t;
    case Easing::EaseIn: return std::pow(t, rate);
    case Easing::EaseOut: return std::pow(t, 1.0f / rate);
    // Doubling t splits the curve at its middle, the second half mirroring the first: 0.75 becomes
    // 1.5 and gives 0.875 at rate 2.
    case Easing::EaseInOut: t *= 2; return t < 1 ? 0.5f * std::pow(t, rate) : 1.0f - 0.5f * std::pow(2 - t, rate);
  }
  return t;
}

}  // namespace

AnimationManager* AnimationManager::create() {
  auto* manager = new AnimationManager();
  manager->autorelease();
  return manager;
}

void AnimationManager::setObjectApplier(ObjectApplier applier) { objectApplier() = std::move(applier); }

void AnimationManager::setSequences(std::vector<scene_file::SequenceDescription> sequences, int autoPlaySequenceId) {
  sequences_ = std::move(sequences);
  autoPlaySequenceId_ = autoPlaySequenceId;
}

// The first match wins; the pointer goes into sequences_ and does not survive the next
// setSequences.
const scene_file::SequenceDescription* AnimationManager::findSequence(const std::string& name) const {
  auto found = std::find_if(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s.name == name; });
  return found == sequences_.end() ? nullptr : &*found;
}

const scene_file::SequenceDescription* AnimationManager::findSequence(int id) const {
  auto found = std::find_if(sequences_.begin(), sequences_.end(), [&](const auto& s) { return s.id == id; });
  return found == sequences_.end() ? nullptr : &*found;
}

// Adding the same property again overwrites the base value and the sequences it lists; samples of
// other sequences stay.
void AnimationManager::addAnimatedProperty(Node* node, const scene_file::PropertyDescription& property,
                                           const Size& parentSize, float resolutionScale) {
  Track& track = tracks_[{node, property.name}];
  track.kind = property.kind;
  track.base = property.value;
  if (std::find(nodesInOrder_.begin(), nodesInOrder_.end(), node) == nodesInOrder_.end()) nodesInOrder_.push_back(node);

  for (const auto& animation : property.animations) {
    track.keyframes[animation.sequenceId] = animation.keyframes;
    std::vector<Sample>& samples = track.samples[animation.sequenceId];
    samples.clear();
    for (const auto& keyframe : animation.keyframes) {
      Sample sample;
      sample.time = keyframe.time;
      sample.easing = keyframe.easing;
      sample.rate = keyframe.easingRate;
      const auto& v = keyframe.value;
      if (const auto* flag = std::get_if<bool>(&v)) {
        sample.numbers[0] = *flag ? 1.0f : 0.0f;
        // A flag has nothing between its two values, so Instant replaces the easing that was read;
        // sprite frames below do the same.
        sample.easing = Easing::Instant;
      } else if (const auto* whole = std::get_if<int>(&v)) {
        sample.numbers[0] = float(*whole);
      } else if (const auto* real = std::get_if<float>(&v)) {
        sample.numbers[0] = *real;
      } else if (const auto* point = std::get_if<Vec2>(&v)) {
        sample.numbers = {point->x, point->y};
      } else if (const auto* position = std::get_if<scene_file::PositionValue>(&v)) {
        const Vec2 p = scene_file::resolvePosition(*position, parentSize, resolutionScale);
        sample.numbers = {p.x, p.y};
      } else if (const auto* scale = std::get_if<scene_file::ScaleValue>(&v)) {
        const Vec2 s = scene_file::resolveScale(*scale, resolutionScale);
        sample.numbers = {s.x, s.y};
      } else if (const auto* colour = std::get_if<Color3B>(&v)) {
        sample.numbers = {float(colour->r), float(colour->g), float(colour->b)};
      } else if (const auto* frame = std::get_if<scene_file::SpriteFrameValue>(&v)) {
        // setObject must be given this same "sheet|frame" text as its key, or apply finds no
        // object and leaves the node as it is.
        sample.key = frame->sheet + "|" + frame->frame;
        sample.easing = Easing::Instant;
      }
      samples.push_back(std::move(sample));
    }
  }
}

bool AnimationManager::hasAnimatedProperty(Node* node, const std::string& propertyName) const {
  return tracks_.contains({node, propertyName});
}

const scene_file::PropertyValue* AnimationManager::getBaseValue(Node* node, const std::string& propertyName) const {
  auto found = tracks_.find({node, propertyName});
  return found == tracks_.end() ? nullptr : &found->second.base;
}

const std::vector<scene_file::Keyframe>* AnimationManager::getKeyframes(Node* node, int sequenceId,
                                                                        const std::string& propertyName) const {
  auto found = tracks_.find({node, propertyName});
  if (found == tracks_.end()) return nullptr;
  auto frames = found->second.keyframes.find(sequenceId);
  return frames == found->second.keyframes.end() ? nullptr : &frames->second;
}

std::vector<Node*> AnimationManager::getAnimatedNodes() const { return nodesInOrder_; }

void AnimationManager::setObject(Node* node, const std::string& propertyName, const std::string& key, Ref* object) {
  objects_[{{node, propertyName}, key}] = object;
}

Ref* AnimationManager::getObject(Node* node, const std::string& propertyName, const std::string& key) const {
  auto found = objects_.find({{node, propertyName}, key});
  return found == objects_.end() ? nullptr : found->second.get();
}

// Sets one property to its value at `time`. Before the first keyframe and after the last the value
// is held. Linear keyframes of 10 at 1 s and 20 at 3 s give 12.5 at 1.5 s. Keyframes must be in
// ascending time, as the search stops at the first later one; of several at the same time the last
// is used.
void AnimationManager::apply(Node* node, const std::string& name, const Track& track,
                             const std::vector<Sample>& samples, float time) const {
  if (samples.empty()) return;
  // The segment that holds `time`: from the last keyframe at or before it.
  std::size_t from = 0;
  while (from + 1 < samples.size() && samples[from + 1].time <= time) ++from;
  const Sample& a = samples[from];
  std::array<float, 4> value = a.numbers;
  const Sample* shown = &a;
  if (from + 1 < samples.size() && time > a.time) {
    const Sample& b = samples[from + 1];
    const float span = b.time - a.time;
    const float t = span > 0 ? eased(a.easing, a.rate, std::clamp((time - a.time) / span, 0.0f, 1.0f)) : 1.0f;
    for (std::size_t i = 0; i < value.size(); ++i) value[i] = a.numbers[i] + (b.numbers[i] - a.numbers[i]) * t;
  }

  switch (track.kind) {
    case PropertyKind::Position:
      if (name == "position") node->setPosition(Vec2{value[0], value[1]});
      break;
    case PropertyKind::ScaleLock:
      if (name == "scale") node->setScale(value[0], value[1]);
      break;
    case PropertyKind::Degrees:
      if (name == "rotation") node->setRotation(value[0]);
      break;
    case PropertyKind::Float:
      if (name == "skewX") node->setSkewX(value[0]);
      if (name == "skewY") node->setSkewY(value[0]);
      break;
    case PropertyKind::Byte:
      // Clamping and rounding come before the narrowing cast, so a value above 255 ends at 255
      // instead of wrapping round.
      if (name == "opacity") node->setOpacity(std::uint8_t(std::lround(std::clamp(value[0], 0.0f, 255.0f))));
      break;
    case PropertyKind::Colour:
      if (name == "color") {
        auto channel = [](float c) { return std::uint8_t(std::lround(std::clamp(c, 0.0f, 255.0f))); };
        node->setColor(Color3B(channel(value[0]), channel(value[1]), channel(value[2])));
      }
      break;
    case PropertyKind::Check:
      if (name == "visible") node->setVisible(value[0] > 0.5f);
      break;
    case PropertyKind::SpriteFrame:
      // Objects are not blended: the one of the last keyframe reached is handed to the applier,
      // again at every tick.
      if (Ref* object = getObject(node, name, shown->key); object != nullptr && objectApplier()) {
        objectApplier()(node, name, object);
      }
      break;
    default: break;
  }
}

bool AnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
  const auto* sequence = findSequence(name);
  if (sequence == nullptr) {
    logWrite(LogPriority::Warn, "reader", "no animation sequence named \"" + name + "\"");
    return false;
  }
  return runAnimationsForSequenceId(sequence->id);
}

bool AnimationManager::runAnimationsForSequenceId(int id) {
  const auto* sequence = findSequence(id);
  if (sequence == nullptr || root_ == nullptr) return false;
  // Stopping first removes the old timer. The id and duration must be set before setSequenceTime,
  // which does nothing without a running id and clamps to duration_; calling it here shows the
  // first values at once, not on the first tick.
  stopAnimations();
  runningId_ = id;
  runningSequence_ = sequence->name;
  duration_ = sequence->duration;
  setSequenceTime(0);
  // The timer holds the manager while it runs; it goes with the root.
  root_->schedule([self = RefPtr<AnimationManager>(this)](float dt) { self->tick(dt); }, kTimerKey);
  return true;
}

// Nodes keep the values last applied, and the completion callback is not called. A negative
// runningId_ means that nothing runs.
void AnimationManager::stopAnimations() {
  if (runningId_ < 0) return;
  runningId_ = -1;
  runningSequence_.clear();
  if (root_ != nullptr) root_->unschedule(kTimerKey);
}

void AnimationManager::setSequenceTime(float seconds) {
  if (runningId_ < 0) return;
  // Time past the end is cut off: at 1.9 s of a 2 s sequence, a tick of 0.3 s applies exactly 2.0,
  // and the surplus is not carried into a chained sequence.
  elapsed_ = std::clamp(seconds, 0.0f, duration_);
  for (const auto& [key, track] : tracks_) {
    auto samples = track.samples.find(runningId_);
    if (samples != track.samples.end()) apply(key.first, key.second, track, samples->second, elapsed_);
  }
}

void AnimationManager::tick(float dt) {
  if (runningId_ < 0) return;
  RefPtr<AnimationManager> keep(this);  // unscheduling below drops the timer's hold
  setSequenceTime(elapsed_ + dt);
  if (elapsed_ >= duration_) sequenceCompleted();
}

void AnimationManager::sequenceCompleted() {
  RefPtr<AnimationManager> keep(this);  // the callback may drop the tree
  // The name and the chained id are read before stopAnimations clears the running state. Stopping
  // before the callback lets the callback start a sequence of its own, though a chained sequence,
  // if found, then replaces it.
  const std::string name = runningSequence_;
  const auto* sequence = findSequence(runningId_);
  const int chained = sequence != nullptr ? sequence->chainedId : -1;
  stopAnimations();
  if (completed_) completed_(name);
  if (chained >= 0) runAnimationsForSequenceId(chained);
}

}  // namespace platform
