/*
 * Turns the text of a scene file into a SceneDescription in two passes. First a SAX builder checks
 * the JSON itself and builds a tree; then Parser walks that tree, checks it against the scene
 * format and copies the values into plain structs. Both keep the path of the value they are at, so
 * a failure in either can name its place. The first fault ends the reading: the builder returns
 * false, Parser throws ParseError, and parseScene turns both into the result's error line. Keys
 * the parser does not look for are passed over without an error.
 */
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/reader/SceneDescription.h"

namespace platform::scene_file {
namespace {

using Json = nlohmann::json;

// Both name lookups search this table, so a kind missing from it would be named "?" and refused in
// files. A new kind needs its entry here, the array's count raised, and a case in Parser::value.
constexpr std::array<std::pair<PropertyKind, std::string_view>, 24> kKindNames{{
    {PropertyKind::Check, "check"},
    {PropertyKind::Integer, "integer"},
    {PropertyKind::LabelledInteger, "labelledInteger"},
    {PropertyKind::Float, "float"},
    {PropertyKind::Degrees, "degrees"},
    {PropertyKind::ScaledFloat, "scaledFloat"},
    {PropertyKind::FloatVariance, "floatVariance"},
    {PropertyKind::Byte, "byte"},
    {PropertyKind::Colour, "colour"},
    {PropertyKind::Colour4, "colour4"},
    {PropertyKind::Point, "point"},
    {PropertyKind::Position, "position"},
    {PropertyKind::Size, "size"},
    {PropertyKind::ScaleLock, "scaleLock"},
    {PropertyKind::String, "string"},
    {PropertyKind::Text, "text"},
    {PropertyKind::Font, "font"},
    {PropertyKind::SpriteFrame, "spriteFrame"},
    {PropertyKind::Texture, "texture"},
    {PropertyKind::Flip, "flip"},
    {PropertyKind::BlendFunction, "blendFunction"},
    {PropertyKind::Block, "block"},
    {PropertyKind::BlockControl, "blockControl"},
    {PropertyKind::SceneFile, "sceneFile"},
}};

// Thrown by Parser::fail with the finished line, path included, as its text; parseScene catches it
// and copies what() into the result.
struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// JSON nesting beyond this is refused while reading, before the tree is built
// (the deepest scene the parser accepts needs about three levels per node).
constexpr std::size_t kMaximumJsonDepth = 4 * kMaximumNodeDepth;

// Builds the JSON tree while keeping the path of the value being read, so that every
// failure of the JSON itself (bad syntax, a number out of range, nesting too deep)
// is one line naming its place, like the faults of the scene format.
class PathTrackingBuilder : public nlohmann::json_sax<Json> {
 public:
  const Json& root() const { return root_; }
  const std::string& error() const { return error_; }

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return fail("binary values are not JSON"); }
  bool start_object(std::size_t) override { return open(Json::object()); }
  bool key(string_t& key) override {
    // Only noted here: the slot in the object is made by place() when the value arrives, under
    // this key.
    keys_.back() = std::move(key);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(Json::array()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t byte, const std::string& token, const nlohmann::detail::exception& error) override {
    // Id 406 is the library's number overflow, as for 1e999. The syntax is right in that case, so
    // it gets its own message instead of "not JSON".
    if (error.id == 406) return fail("the number " + token + " is out of range");
    error_ = "not JSON at byte " + std::to_string(byte) + " (" + path() + "): " + error.what();
    return false;
  }

 private:
  bool fail(const std::string& message) {
    error_ = path() + ": " + message;
    return false;
  }

  // An open list's last item is the open container inside it; the innermost list is
  // reading its next item. Deep paths are cut short: the start locates the fault.
  std::string path() const {
    static constexpr std::size_t kShownParts = 16;
    std::string where;
    for (std::size_t i = 0; i < open_.size() && i < kShownParts; ++i) {
      if (open_[i]->is_array()) {
        // While the value of "x" in {"root":{"children":[{},{"x": is read, four containers are
        // open. The array holds two items and is not the innermost, so its part is 2 - 1 = 1 and
        // the path is "/root/children/1/x". Were the array innermost, 2 would name the item about
        // to be read.
        const std::size_t size = open_[i]->size();
        where += "/" + std::to_string(i + 1 < open_.size() ? size - 1 : size);
      } else if (!keys_[i].empty()) {
        where += "/" + keys_[i];
      }
    }
    if (open_.size() > kShownParts) where += "/...";
    return where.empty() ? "/" : where;
  }

  // Only the innermost open container grows, so pointers to the outer ones stay valid.
  Json* place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& container = *open_.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      return &container.back();
    }
    // A key repeated in one object reuses its slot, so the later value replaces the earlier one.
    Json& slot = container[keys_.back()];
    slot = std::move(value);
    return &slot;
  }

  bool add(Json value) {
    place(std::move(value));
    return true;
  }

  bool open(Json container) {
    // Checked before placing: 4 * 128 = 512 containers may be open at once, and the 513th ends the
    // parse.
    if (open_.size() >= kMaximumJsonDepth) return fail("nests deeper than " + std::to_string(kMaximumJsonDepth));
    open_.push_back(place(std::move(container)));
    // Keeps keys_ as long as open_, so one index serves both; an array's entry stays empty.
    keys_.emplace_back();
    return true;
  }

  bool close() {
    open_.pop_back();
    keys_.pop_back();
    return true;
  }

  Json root_;
  std::vector<Json*> open_;
  std::vector<std::string> keys_;  // the last key read in each open object
  std::string error_;
};

// Walks the JSON keeping the path of the value being read, for error lines.
class Parser {
 public:
  SceneDescription scene(const Json& json) {
    expectObject(json, "a scene file");
    const Json* format = find(json, "format");
    if (format == nullptr || !format->is_string() || format->get<std::string>() != kSceneFormatName) {
      fail("\"format\" must be \"" + std::string(kSceneFormatName) + "\"");
    }
    SceneDescription scene;
    // A file without "version" counts as version 1.
    scene.version = integerAt(json, "version", 1);
    if (scene.version != kSceneFormatVersion) {
      fail("version " + std::to_string(scene.version) + " is not supported (this reader reads version " +
           std::to_string(kSceneFormatVersion) + ")");
    }
    if (const Json* sequences = find(json, "sequences")) {
      Scope scope(*this, "sequences");
      expectArray(*sequences, "a list of sequences");
      for (std::size_t i = 0; i < sequences->size(); ++i) {
        Scope item(*this, std::to_string(i));
        // sequence() gets the scene filled so far, to compare ids with the earlier sequences and
        // to set the autoplay id.
        scene.sequences.push_back(sequence((*sequences)[i], scene));
      }
    }
    const Json* root = find(json, "root");
    // Failing before the "root" scope opens names the object that lacks the key, so the path is
    // "/" and not "/root".
    if (root == nullptr) fail("\"root\" is missing");
    Scope scope(*this, "root");
    scene.root = node(*root, 0);
    return scene;
  }

 private:
  // Adds one part to path_ for as long as it lives, and takes it off when an exception unwinds
  // too. It has to be a named local: a temporary would remove its part at the end of the
  // statement.
  struct Scope {
    Scope(Parser& parser, std::string part) : parser_(parser) { parser_.path_.push_back(std::move(part)); }
    ~Scope() { parser_.path_.pop_back(); }
    Parser& parser_;
  };

  // Joins the parts in order: "root", "children", "1" give "/root/children/1: message", and an
  // empty path gives "/". Being noreturn, it lets methods that return a value end in a call to it.
  [[noreturn]] void fail(const std::string& message) const {
    std::string where;
    for (const auto& part : path_) where += "/" + part;
    throw ParseError((where.empty() ? std::string("/") : where) + ": " + message);
  }

  void expectObject(const Json& json, const char* what) const {
    if (!json.is_object()) fail(std::string("expected ") + what + " (an object)");
  }
  void expectArray(const Json& json, const char* what) const {
    if (!json.is_array()) fail(std::string("expected ") + what + " (an array)");
  }

  // Null means the key is absent; a key holding a JSON null is returned, and then fails its
  // caller's type check.
  static const Json* find(const Json& object, const char* key) {
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
  }

  float number(const Json& json, const char* what) const {
    if (!json.is_number()) fail(std::string(what) + " must be a number");
    const double value = json.get<double>();
    // Compared as a double before narrowing: 1e39 is finite as a double but beyond a float's range
    // of about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
      fail(std::string(what) + " is out of range");
    }
    return float(value);
  }

  int integer(const Json& json, const char* what) const {
    // A number written with a decimal point or exponent is stored as a float by the library, so
    // 2.0 is refused as well as 2.5.
    if (!json.is_number_integer()) fail(std::string(what) + " must be a whole number");
    // Unsigned values are compared first, since one above the int64 range would come out of the
    // conversion below as a different number: 18446744073709551615 would turn into -1 and pass.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())) {
      fail(std::string(what) + " is out of range");
    }
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      fail(std::string(what) + " is out of range");
    }
    return int(value);
  }

  int integerAt(const Json& object, const char* key, int fallback) {
    const Json* value = find(object, key);
    if (value == nullptr) return fallback;
    Scope scope(*this, key);
    return integer(*value, key);
  }

  std::string text(const Json& json, const char* what) const {
    if (!json.is_string()) fail(std::string(what) + " must be a string");
    return json.get<std::string>();
  }

  // A missing required key fails with the object's path, a value of the wrong type with the key's
  // own. An empty string satisfies the requirement, so a caller that cannot use one checks for it,
  // as node() does for "class".
  std::string textAt(const Json& object, const char* key, bool required) {
    const Json* value = find(object, key);
    if (value == nullptr) {
      if (required) fail(std::string("\"") + key + "\" is missing");
      return {};
    }
    Scope scope(*this, key);
    return text(*value, key);
  }

  Target target(const Json& object) {
    const std::string name = textAt(object, "target", false);
    if (name.empty() || name == "none") return Target::None;
    if (name == "owner") return Target::Owner;
    if (name == "root") return Target::Root;
    Scope scope(*this, "target");
    fail("target must be \"owner\", \"root\" or \"none\", not \"" + name + "\"");
  }

  std::uint8_t byte(const Json& json, const char* what) const {
    const int value = integer(json, what);
    if (value < 0 || value > 255) fail(std::string(what) + " must be from 0 to 255");
    return std::uint8_t(value);
  }

  // Reads the optional "type" key beside a value's numbers. Without it the table's first entry
  // applies, so that entry has to be the default.
  template <typename Enum, std::size_t N>
  Enum named(const Json& object, const std::array<std::pair<Enum, const char*>, N>& names) {
    const Json* value = find(object, "type");
    if (value == nullptr) return names[0].first;
    Scope scope(*this, "type");
    const std::string name = text(*value, "type");
    for (const auto& [entry, entryName] : names) {
      if (name == entryName) return entry;
    }
    std::string choices;
    for (const auto& entry : names) choices += std::string(choices.empty() ? "" : ", ") + entry.second;
    fail("unknown type \"" + name + "\" (one of " + choices + ")");
  }

  // Takes [1, 2] or an object with the two named keys. Positions, sizes and scales are checked to
  // be objects beforehand, as their "type" sits beside the numbers, so the array form serves
  // points and float variances.
  Vec2 pair(const Json& json, const char* what, const char* first, const char* second) const {
    if (json.is_array()) {
      if (json.size() != 2) fail(std::string(what) + " needs 2 numbers");
      return {number(json[0], what), number(json[1], what)};
    }
    if (!json.is_object() || !json.contains(first) || !json.contains(second)) {
      fail(std::string(what) + " needs [" + first + ", " + second + "] or {\"" + first + "\", \"" + second + "\"}");
    }
    return {number(json[first], first), number(json[second], second)};
  }

  // Checks one JSON value against its kind and returns the matching alternative of PropertyValue.
  // Keyframe values come through here too, with the kind of their property.
  PropertyValue value(PropertyKind kind, const Json& json) {
    static constexpr std::array<std::pair<PositionType, const char*>, 6> positionTypes{{
        {PositionType::BottomLeft, "bottomLeft"},
        {PositionType::TopLeft, "topLeft"},
        {PositionType::TopRight, "topRight"},
        {PositionType::BottomRight, "bottomRight"},
        {PositionType::Percent, "percent"},
        {PositionType::MultiplyResolution, "multiplyResolution"},
    }};
    static constexpr std::array<std::pair<SizeType, const char*>, 6> sizeTypes{{
        {SizeType::Absolute, "absolute"},
        {SizeType::Percent, "percent"},
        {SizeType::RelativeContainer, "relativeContainer"},
        {SizeType::HorizontalPercent, "horizontalPercent"},
        {SizeType::VerticalPercent, "verticalPercent"},
        {SizeType::MultiplyResolution, "multiplyResolution"},
    }};
    static constexpr std::array<std::pair<ScaleType, const char*>, 2> scaleTypes{{
        {ScaleType::Absolute, "absolute"},
        {ScaleType::MultiplyResolution, "multiplyResolution"},
    }};

    switch (kind) {
      case PropertyKind::Check:
        if (!json.is_boolean()) fail("check must be true or false");
        return json.get<bool>();
      case PropertyKind::Integer:
      case PropertyKind::LabelledInteger: return integer(json, "the value");
      // PropertyValue has no byte alternative, so the checked 0 to 255 is kept as an int.
      case PropertyKind::Byte: return int(byte(json, "byte"));
      case PropertyKind::Float:
      case PropertyKind::Degrees: return number(json, "the value");
      case PropertyKind::ScaledFloat:
        // A bare 12 is short for {"value": 12} with the default type, absolute.
        if (json.is_number()) return ScaledFloatValue{number(json, "the value"), ScaleType::Absolute};
        expectObject(json, "a scaled float");
        if (!json.contains("value")) fail("a scaled float needs \"value\"");
        return ScaledFloatValue{number(json["value"], "value"), named(json, scaleTypes)};
      case PropertyKind::FloatVariance: {
        const Vec2 values = pair(json, "floatVariance", "base", "variance");
        return FloatVarianceValue{values.x, values.y};
      }
      case PropertyKind::Colour:
      case PropertyKind::Colour4: {
        const std::size_t count = kind == PropertyKind::Colour ? 3 : 4;
        if (!json.is_array() || json.size() != count) {
          fail(std::string(propertyKindName(kind)) + " needs " + std::to_string(count) + " numbers from 0 to 255");
        }
        const std::uint8_t r = byte(json[0], "red"), g = byte(json[1], "green"), b = byte(json[2], "blue");
        if (count == 3) return Color3B(r, g, b);
        return Color4B(r, g, b, byte(json[3], "alpha"));
      }
      case PropertyKind::Point: return pair(json, "point", "x", "y");
      case PropertyKind::Position:
        expectObject(json, "a position");
        return PositionValue{pair(json, "position", "x", "y"), named(json, positionTypes)};
      case PropertyKind::Size: {
        expectObject(json, "a size");
        const Vec2 size = pair(json, "size", "width", "height");
        return SizeValue{platform::Size(size.x, size.y), named(json, sizeTypes)};
      }
      case PropertyKind::ScaleLock: {
        expectObject(json, "a scale");
        const Vec2 scale = pair(json, "scale", "x", "y");
        return ScaleValue{scale.x, scale.y, named(json, scaleTypes)};
      }
      case PropertyKind::String:
      case PropertyKind::Text:
      case PropertyKind::Font:
      case PropertyKind::Texture:
      case PropertyKind::SceneFile: return text(json, "the value");
      case PropertyKind::SpriteFrame:
        // A bare string is an image file used whole, hence the empty sheet; the object form must
        // have "frame" and may leave out "sheet".
        if (json.is_string()) return SpriteFrameValue{"", json.get<std::string>()};
        expectObject(json, "a sprite frame");
        return SpriteFrameValue{textAt(json, "sheet", false), textAt(json, "frame", true)};
      case PropertyKind::Flip: {
        if (!json.is_array() || json.size() != 2 || !json[0].is_boolean() || !json[1].is_boolean()) {
          fail("flip needs [x, y] as two booleans");
        }
        return FlipValue{json[0].get<bool>(), json[1].get<bool>()};
      }
      case PropertyKind::BlendFunction: {
        if (!json.is_array() || json.size() != 2) fail("blendFunction needs [source, destination]");
        return BlendValue{integer(json[0], "source"), integer(json[1], "destination")};
      }
      case PropertyKind::Block:
      case PropertyKind::BlockControl: {
        expectObject(json, "a block");
        // A missing target leaves Target::None. Control events are read just for blockControl; on
        // a plain block an "events" key is ignored.
        BlockValue block{textAt(json, "selector", true), target(json), 0};
        if (kind == PropertyKind::BlockControl) block.controlEvents = integerAt(json, "events", 0);
        return block;
      }
    }
    // Every enumerator returns or fails above, so this catches a value outside the enumeration or
    // a kind added without a case.
    fail("unhandled kind");
  }

  Easing easing(const Json& keyframe) {
    const std::string name = textAt(keyframe, "easing", false);
    if (name.empty() || name == "linear") return Easing::Linear;
    if (name == "instant") return Easing::Instant;
    if (name == "easeIn") return Easing::EaseIn;
    if (name == "easeOut") return Easing::EaseOut;
    if (name == "easeInOut") return Easing::EaseInOut;
    Scope scope(*this, "easing");
    fail("unknown easing \"" + name + "\" (instant, linear, easeIn, easeOut, easeInOut)");
  }

  std::vector<PropertyAnimation> animations(PropertyKind kind, const Json& json) {
    expectObject(json, "animations by sequence id");
    std::vector<PropertyAnimation> result;
    // The library keeps object keys sorted as text, so the animations come out in that order: "10"
    // before "2".
    for (const auto& [key, frames] : json.items()) {
      Scope scope(*this, key);
      PropertyAnimation animation;
      try {
        std::size_t used = 0;
        animation.sequenceId = std::stoi(key, &used);
        // stoi stops at the first character that does not belong to the number: "12a" gives 12
        // with 2 of 3 characters used. The count finds such a key, and the throw joins stoi's own
        // failures in the catch below.
        if (used != key.size()) throw std::invalid_argument(key);
      } catch (const std::exception&) {
        fail("animations are keyed by sequence id, not \"" + key + "\"");
      }
      expectArray(frames, "a list of keyframes");
      for (std::size_t i = 0; i < frames.size(); ++i) {
        Scope item(*this, std::to_string(i));
        const Json& frame = frames[i];
        expectObject(frame, "a keyframe");
        Keyframe keyframe;
        if (!frame.contains("time") || !frame.contains("value")) fail("a keyframe needs \"time\" and \"value\"");
        keyframe.time = number(frame["time"], "time");
        // Equal times are allowed: 0, 1, 1 is accepted, while 0, 1, 0.5 fails at index 2.
        if (!animation.keyframes.empty() && keyframe.time < animation.keyframes.back().time) {
          fail("keyframes must be in ascending time");
        }
        {
          Scope valueScope(*this, "value");
          // Read with the property's kind, so a keyframe holds the same alternative of
          // PropertyValue as the resting value, and loaders can std::get it.
          keyframe.value = value(kind, frame["value"]);
        }
        keyframe.easing = easing(frame);
        if (frame.contains("rate")) keyframe.easingRate = number(frame["rate"], "rate");
        animation.keyframes.push_back(std::move(keyframe));
      }
      result.push_back(std::move(animation));
    }
    return result;
  }

  PropertyDescription property(const Json& json) {
    expectObject(json, "a property");
    PropertyDescription property;
    property.name = textAt(json, "name", true);
    const std::string kindName = textAt(json, "kind", true);
    // The kind has to be known before the value is read, because it decides which JSON shape the
    // value may have; the order of the keys in the file does not matter.
    const auto kind = propertyKindFromName(kindName);
    if (!kind) {
      Scope scope(*this, "kind");
      fail("unknown property kind \"" + kindName + "\"");
    }
    property.kind = *kind;
    const Json* value = find(json, "value");
    if (value == nullptr) fail("property \"" + property.name + "\" has no \"value\"");
    {
      Scope scope(*this, "value");
      property.value = this->value(*kind, *value);
    }
    if (const Json* animated = find(json, "animated")) {
      Scope scope(*this, "animated");
      property.animations = animations(*kind, *animated);
    }
    return property;
  }

  Value customValue(const Json& json) const {
    if (json.is_boolean()) return Value(json.get<bool>());
    // Whole numbers are tested first, since is_number() is true for them as well: 3 becomes an
    // int, 3.0 a double. A whole number beyond the int range, such as 3000000000, fails instead of
    // becoming a double.
    if (json.is_number_integer()) return Value(integer(json, "the value"));
    if (json.is_number()) return Value(json.get<double>());
    if (json.is_string()) return Value(json.get<std::string>());
    fail("a custom property is a bool, a number or a string");
  }

  // Reads a node and, by recursion, its children. The root has depth 0, so depth 128 is the
  // deepest accepted; the check comes first, which bounds the recursion however the file is built.
  NodeDescription node(const Json& json, int depth) {
    if (depth > kMaximumNodeDepth) fail("nodes nest deeper than " + std::to_string(kMaximumNodeDepth));
    expectObject(json, "a node");
    NodeDescription node;
    node.className = textAt(json, "class", true);
    if (node.className.empty()) fail("\"class\" is empty");
    if (const Json* member = find(json, "member")) {
      Scope scope(*this, "member");
      expectObject(*member, "a member");
      node.memberName = textAt(*member, "name", true);
      node.memberTarget = target(*member);
    }
    if (const Json* properties = find(json, "properties")) {
      Scope scope(*this, "properties");
      expectArray(*properties, "a list of properties");
      for (std::size_t i = 0; i < properties->size(); ++i) {
        Scope item(*this, std::to_string(i));
        node.properties.push_back(property((*properties)[i]));
      }
    }
    if (const Json* custom = find(json, "custom")) {
      Scope scope(*this, "custom");
      expectArray(*custom, "a list of custom properties");
      for (std::size_t i = 0; i < custom->size(); ++i) {
        Scope item(*this, std::to_string(i));
        const Json& entry = (*custom)[i];
        expectObject(entry, "a custom property");
        std::string name = textAt(entry, "name", true);
        if (!entry.contains("value")) fail("custom property \"" + name + "\" has no \"value\"");
        // Opened after the check, so a missing value is reported at the entry and a wrong one
        // under its "value" part.
        Scope valueScope(*this, "value");
        node.customProperties.emplace_back(std::move(name), customValue(entry["value"]));
      }
    }
    if (const Json* children = find(json, "children")) {
      Scope scope(*this, "children");
      expectArray(*children, "a list of nodes");
      for (std::size_t i = 0; i < children->size(); ++i) {
        Scope item(*this, std::to_string(i));
        node.children.push_back(this->node((*children)[i], depth + 1));
      }
    }
    return node;
  }

  SequenceDescription sequence(const Json& json, SceneDescription& scene) {
    expectObject(json, "a sequence");
    SequenceDescription sequence;
    // integerAt would turn a missing id into 0 without an error, so its presence is checked first.
    if (!json.contains("id")) fail("a sequence needs an \"id\"");
    sequence.id = integerAt(json, "id", 0);
    sequence.name = textAt(json, "name", true);
    if (json.contains("duration")) {
      Scope scope(*this, "duration");
      sequence.duration = number(json["duration"], "duration");
      if (sequence.duration < 0) fail("duration must not be negative");
    }
    sequence.chainedId = integerAt(json, "chainedId", -1);
    if (json.contains("autoPlay")) {
      if (!json["autoPlay"].is_boolean()) fail("autoPlay must be true or false");
      // With several autoplay sequences the last in the file wins; with none the scene keeps -1.
      if (json["autoPlay"].get<bool>()) scene.autoPlaySequenceId = sequence.id;
    }
    // scene() appends a sequence only after this returns, so the list holds just the earlier ones
    // and a sequence is not compared with itself.
    for (const auto& other : scene.sequences) {
      if (other.id == sequence.id) fail("sequence id " + std::to_string(sequence.id) + " is used twice");
    }
    return sequence;
  }

  std::vector<std::string> path_;
};

}  // namespace

std::string_view propertyKindName(PropertyKind kind) {
  for (const auto& [entry, name] : kKindNames) {
    if (entry == kind) return name;
  }
  return "?";
}

std::optional<PropertyKind> propertyKindFromName(std::string_view name) {
  for (const auto& [entry, entryName] : kKindNames) {
    if (entryName == name) return entry;
  }
  return std::nullopt;
}

// Returns either a scene or an error, not both: the scene is assigned only after the whole tree
// has been checked, so a faulty file yields no partial scene.
ParseResult parseScene(std::string_view text) {
  ParseResult result;
  PathTrackingBuilder builder;
  try {
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
      result.error = builder.error();
      return result;
    }
    result.scene = Parser().scene(builder.root());
  } catch (const ParseError& error) {
    result.error = error.what();
  } catch (const std::exception& error) {
    // Nothing above throws anything else by design; a library change must not end the process.
    result.error = std::string("cannot be read: ") + error.what();
  }
  return result;
}

}  // namespace platform::scene_file
