/*
 * Feeds small JSON scenes to parseScene and checks either the error it reports, with the path of
 * the fault, or the values it produces. A second group calls the resolve functions directly and
 * checks how positions, sizes and scales become final numbers. Helpers build a complete scene
 * around the part under test, so a table row holds little more than the detail it is about.
 * Parameterised suites run one test body over a table of such rows. The tests share no mutable
 * state, so their order does not matter and a new row can go anywhere in its table.
 */
#include <gtest/gtest.h>

#include "platform/reader/PropertyResolution.h"
#include "platform/reader/SceneDescription.h"

namespace {

using namespace platform::scene_file;

// Splices extra in as raw text just before "root", so a non-empty extra must end with its own
// comma, as in "sequences": [...], followed by a space. The default empty string leaves the JSON
// valid.
std::string scene(const std::string& root, const std::string& extra = "") {
  return R"({"format": "vesko-scene", "version": 1, )" + extra + R"("root": )" + root + "}";
}

// Puts the property first and alone in the root node's list. That is why the expected paths for
// these scenes start with /root/properties/0.
std::string nodeWith(const std::string& property) {
  return scene(R"({"class": "Node", "properties": [)" + property + "]}");
}

// errorPart is matched as a substring, so a row can pin just the path, just the reason, or both,
// and leave the rest of the message free to change.
struct MalformedCase {
  const char* label;
  std::string json;
  std::string errorPart;
  // GoogleTest finds this friend through argument-dependent lookup and prints the label for a row.
  // Without it the struct has no printer and would show up as raw bytes in the test output.
  friend void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.label; }
};

// Holds no state of its own. The fixture exists so that TEST_P can reach the current row through
// GetParam().
class MalformedScene : public testing::TestWithParam<MalformedCase> {};

// A failed parse must do two things at once: leave the scene empty, so that no half-read tree can
// be used, and explain itself in error. The actual message is streamed on a mismatch because the
// row alone would not show what came back.
TEST_P(MalformedScene, IsRejectedWithThePlaceOfTheFault) {
  const ParseResult result = parseScene(GetParam().json);
  EXPECT_FALSE(result.scene.has_value());
  EXPECT_NE(result.error.find(GetParam().errorPart), std::string::npos) << result.error;
}

// Wraps a childless node in depth further nodes, so the longest chain has depth + 1 nodes.
// deepNodes(1) gives one node with one child; deepNodes(0) gives the bare node.
std::string deepNodes(int depth) {
  std::string json;
  for (int i = 0; i < depth; ++i) json += R"({"class": "Node", "children": [)";
  json += R"({"class": "Node"})";
  for (int i = 0; i < depth; ++i) json += "]}";
  return json;
}

// Rows about the file's outer shape write their JSON in full, and the others go through scene or
// nodeWith. A path names the offending element by its index from zero: in KeyframesBackwards the
// second keyframe has time 0.5 after 1, so the fault is at animated/0/1. The overflow rows use
// 1e999 and 1e400, which exceed the largest double of about 1.8e308, while 18446744073709551615
// fits an unsigned 64-bit integer but not a signed one. The closing lambda turns labels into test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, MalformedScene,
    testing::Values(
        MalformedCase{"NotJson", "{\"format\": ", "not JSON at byte"},
        MalformedCase{"NotAnObject", "[1, 2]", "/: expected a scene file"},
        MalformedCase{"WrongFormat", R"({"format": "ccb", "root": {"class": "Node"}})",
                      "\"format\" must be \"vesko-scene\""},
        MalformedCase{"FutureVersion", R"({"format": "vesko-scene", "version": 2, "root": {"class": "Node"}})",
                      "version 2 is not supported"},
        MalformedCase{"NoRoot", R"({"format": "vesko-scene"})", "\"root\" is missing"},
        MalformedCase{"NoClass", scene(R"({"children": []})"), "/root: \"class\" is missing"},
        MalformedCase{"UnknownKind", nodeWith(R"({"name": "x", "kind": "colour5", "value": 1})"),
                      "/root/properties/0/kind: unknown property kind \"colour5\""},
        MalformedCase{"NoValue", nodeWith(R"({"name": "x", "kind": "check"})"), "has no \"value\""},
        MalformedCase{"ShortColour", nodeWith(R"({"name": "color", "kind": "colour", "value": [1, 2]})"),
                      "/root/properties/0/value: colour needs 3 numbers"},
        MalformedCase{"ByteRange", nodeWith(R"({"name": "opacity", "kind": "byte", "value": 300})"),
                      "byte must be from 0 to 255"},
        MalformedCase{"CheckNotBool", nodeWith(R"({"name": "visible", "kind": "check", "value": 1})"),
                      "check must be true or false"},
        MalformedCase{"IntegerNotWhole", nodeWith(R"({"name": "tag", "kind": "integer", "value": 1.5})"),
                      "must be a whole number"},
        MalformedCase{
            "PositionType",
            nodeWith(R"({"name": "position", "kind": "position", "value": {"x": 1, "y": 2, "type": "middle"}})"),
            "/root/properties/0/value/type: unknown type \"middle\""},
        MalformedCase{"BlockWithoutSelector",
                      nodeWith(R"({"name": "block", "kind": "block", "value": {"target": "owner"}})"),
                      "\"selector\" is missing"},
        MalformedCase{"BadTarget", scene(R"({"class": "Node", "member": {"name": "a", "target": "parent"}})"),
                      "/root/member/target: target must be"},
        MalformedCase{
            "KeyframesBackwards",
            nodeWith(
                R"({"name": "opacity", "kind": "byte", "value": 0, "animated": {"0": [{"time": 1, "value": 0}, {"time": 0.5, "value": 9}]}})"),
            "/root/properties/0/animated/0/1: keyframes must be in ascending time"},
        MalformedCase{"AnimationKey",
                      nodeWith(R"({"name": "opacity", "kind": "byte", "value": 0, "animated": {"intro": []}})"),
                      "keyed by sequence id"},
        MalformedCase{
            "TwiceTheSameSequence",
            scene(R"({"class": "Node"})", R"("sequences": [{"id": 1, "name": "a"}, {"id": 1, "name": "b"}], )"),
            "/sequences/1: sequence id 1 is used twice"},
        MalformedCase{"CustomList", scene(R"({"class": "Node", "custom": [{"name": "a", "value": [1]}]})"),
                      "/root/custom/0/value: a custom property is a bool, a number or a string"},
        MalformedCase{"ChildPath", scene(R"({"class": "Node", "children": [{"class": "Node"}, {"class": ""}]})"),
                      "/root/children/1: \"class\" is empty"},
        MalformedCase{"TooDeep", scene(deepNodes(kMaximumNodeDepth + 1)), "nodes nest deeper than 128"},
        // Faults of the JSON itself name their place too, and never escape as exceptions.
        MalformedCase{"NumberOverflow", nodeWith(R"({"name": "rotation", "kind": "degrees", "value": 1e999})"),
                      "/root/properties/0/value: the number 1e999 is out of range"},
        MalformedCase{"NegativeOverflowInAnObject",
                      nodeWith(R"({"name": "position", "kind": "position", "value": {"x": -1e999, "y": 0}})"),
                      "/root/properties/0/value/x: the number -1e999 is out of range"},
        MalformedCase{"OverflowInAList", scene(R"({"class": "Node", "children": [{"class": "Node"}, 1e400]})"),
                      "/root/children/1: the number 1e400 is out of range"},
        MalformedCase{"UnsignedBeyondInt64",
                      nodeWith(R"({"name": "tag", "kind": "integer", "value": 18446744073709551615})"),
                      "/root/properties/0/value: the value is out of range"},
        MalformedCase{"SyntaxNamesThePlace", nodeWith(R"({"name": "tag", "kind": integer})"),
                      "(/root/properties/0/kind)"},
        MalformedCase{"JsonNestsTooDeep", std::string(5000, '[') + std::string(5000, ']'),
                      "/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/...: nests deeper than"}),
    [](const auto& info) { return std::string(info.param.label); });

// json is pasted into the scene unquoted, so a string value has to bring its own quotation marks:
// "\"Play\"" rather than "Play".
struct KindCase {
  const char* label;
  std::string kind;
  std::string json;
  PropertyValue expected;
};

class PropertyKindValue : public testing::TestWithParam<KindCase> {};

// Takes each kind from its JSON spelling to the parsed value. The ASSERT on the scene has to come
// before it is dereferenced, because a rejected parse leaves the optional empty.
TEST_P(PropertyKindValue, ReadsIntoItsValue) {
  const auto& c = GetParam();
  const ParseResult result =
      parseScene(nodeWith(R"({"name": "p", "kind": ")" + c.kind + R"(", "value": )" + c.json + "}"));
  ASSERT_TRUE(result.scene) << result.error;
  const auto& property = result.scene->root.properties.at(0);
  // Comparing values alone could not tell integer from labelledInteger, since both expect a plain
  // int. Turning the parsed kind back into its name catches a mix-up between them, and also checks
  // that the name survives the round trip.
  EXPECT_EQ(propertyKindName(property.kind), c.kind);
  EXPECT_EQ(property.value, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, PropertyKindValue,
    testing::Values(
        KindCase{"Check", "check", "true", true}, KindCase{"Integer", "integer", "-7", -7},
        KindCase{"LabelledInteger", "labelledInteger", "1", 1}, KindCase{"Float", "float", "0.25", 0.25f},
        KindCase{"Degrees", "degrees", "90", 90.0f},
        KindCase{"ScaledFloatPlain", "scaledFloat", "12", ScaledFloatValue{12, ScaleType::Absolute}},
        KindCase{"ScaledFloat", "scaledFloat", R"({"value": 12, "type": "multiplyResolution"})",
                 ScaledFloatValue{12, ScaleType::MultiplyResolution}},
        KindCase{"FloatVariance", "floatVariance", "[1, 0.5]", FloatVarianceValue{1, 0.5f}},
        KindCase{"Byte", "byte", "128", 128},
        KindCase{"Colour", "colour", "[255, 200, 0]", platform::Color3B(255, 200, 0)},
        KindCase{"Colour4", "colour4", "[0, 0, 0, 128]", platform::Color4B(0, 0, 0, 128)},
        KindCase{"PointList", "point", "[0.5, 1]", platform::Vec2(0.5f, 1)},
        KindCase{"PointObject", "point", R"({"x": 0.5, "y": 1})", platform::Vec2(0.5f, 1)},
        KindCase{"Position", "position", R"({"x": 10, "y": 20, "type": "topLeft"})",
                 PositionValue{{10, 20}, PositionType::TopLeft}},
        KindCase{"Size", "size", R"({"width": 100, "height": 50, "type": "percent"})",
                 SizeValue{{100, 50}, SizeType::Percent}},
        KindCase{"ScaleLock", "scaleLock", R"({"x": 2, "y": 3})", ScaleValue{2, 3, ScaleType::Absolute}},
        KindCase{"String", "string", "\"Play\"", std::string("Play")},
        KindCase{"Text", "text", "\"Ch\\u01a1i\"", std::string("Ch\xc6\xa1i")},
        KindCase{"Font", "font", "\"fonts/DejaVuSans.ttf\"", std::string("fonts/DejaVuSans.ttf")},
        KindCase{"SpriteFrame", "spriteFrame", R"({"sheet": "pack-0.plist", "frame": "card.png"})",
                 SpriteFrameValue{"pack-0.plist", "card.png"}},
        KindCase{"SpriteFrameImage", "spriteFrame", "\"images/logo.png\"", SpriteFrameValue{"", "images/logo.png"}},
        KindCase{"Texture", "texture", "\"images/table.png\"", std::string("images/table.png")},
        KindCase{"Flip", "flip", "[true, false]", FlipValue{true, false}},
        KindCase{"BlendFunction", "blendFunction", "[1, 771]", BlendValue{1, 771}},
        KindCase{"Block", "block", R"({"selector": "onPlayButtonPressed", "target": "owner"})",
                 BlockValue{"onPlayButtonPressed", Target::Owner, 0}},
        KindCase{"BlockControl", "blockControl", R"({"selector": "onSlide", "target": "root", "events": 4})",
                 BlockValue{"onSlide", Target::Root, 4}},
        KindCase{"SceneFile", "sceneFile", "\"common/Badge\"", std::string("common/Badge")}),
    [](const auto& info) { return std::string(info.param.label); });

// Reads members, animation, custom properties, children and sequences from one scene, to show that
// they do not disturb each other. The second argument of scene ends with the comma that the helper
// needs.
TEST(SceneParser, ReadsTheWholeShape) {
  const ParseResult result = parseScene(scene(
      R"({"class": "UIButton", "member": {"name": "playButton", "target": "owner"},
          "properties": [{"name": "opacity", "kind": "byte", "value": 255,
                          "animated": {"3": [{"time": 0, "value": 0, "easing": "easeOut", "rate": 3}, {"time": 1, "value": 255}]}}],
          "custom": [{"name": "seat", "value": 2}, {"name": "ratio", "value": 0.5}, {"name": "on", "value": true}, {"name": "label", "value": "x"}],
          "children": [{"class": "Sprite"}, {"class": "Label"}]})",
      R"("sequences": [{"id": 3, "name": "intro", "duration": 1, "autoPlay": true, "chainedId": 4}, {"id": 4, "name": "loop"}], )"));
  ASSERT_TRUE(result.scene) << result.error;
  const SceneDescription& s = *result.scene;
  // The autoPlay flag sits on a single sequence in the JSON but comes out as one id on the scene,
  // here 3.
  EXPECT_EQ(s.autoPlaySequenceId, 3);
  ASSERT_EQ(s.sequences.size(), 2u);
  EXPECT_EQ(s.sequences[0].chainedId, 4);
  // Sequence 4 names no successor, and -1 stands for that. Zero could not, because it is a valid
  // sequence id.
  EXPECT_EQ(s.sequences[1].chainedId, -1);
  EXPECT_EQ(s.root.className, "UIButton");
  EXPECT_EQ(s.root.memberName, "playButton");
  EXPECT_EQ(s.root.memberTarget, Target::Owner);
  // JSON object keys are strings, so the "3" under "animated" must be converted to the number 3
  // before it can match a sequence id.
  const auto& animation = s.root.properties.at(0).animations.at(0);
  EXPECT_EQ(animation.sequenceId, 3);
  EXPECT_EQ(animation.keyframes.at(0).easing, Easing::EaseOut);
  EXPECT_FLOAT_EQ(animation.keyframes.at(0).easingRate, 3);
  // Keyframe values are read by the same kind as their property, so a byte keyframe compares equal
  // to a PropertyValue holding the int 255.
  EXPECT_EQ(animation.keyframes.at(1).value, PropertyValue(255));
  ASSERT_EQ(s.root.customProperties.size(), 4u);
  // Custom properties have no declared kind, so their type follows from the JSON literal: 2 stays
  // an integer and 0.5 becomes a fraction. They also keep the order of the file, which the indexes
  // below rely on.
  EXPECT_EQ(s.root.customProperties[0].second.getType(), platform::Value::Type::Int);
  EXPECT_EQ(s.root.customProperties[1].second.asDouble(), 0.5);
  EXPECT_TRUE(s.root.customProperties[2].second.asBool());
  EXPECT_EQ(s.root.customProperties[3].second.asString(), "x");
  ASSERT_EQ(s.root.children.size(), 2u);
  EXPECT_EQ(s.root.children[1].className, "Label");
}

// The accepting side of the limit, paired with the TooDeep row. With a maximum of 128 a chain of
// 129 nodes, root included, still parses, and one more is refused.
TEST(SceneParser, AcceptsTheDeepestAllowedNesting) {
  EXPECT_TRUE(parseScene(scene(deepNodes(kMaximumNodeDepth))).scene.has_value());
}

struct PositionCase {
  PositionType type;
  platform::Vec2 expected;
};

class PositionResolution : public testing::TestWithParam<PositionCase> {};

// The point (10, 20), a parent of 200 by 100 and a resolution scale of 2 stay fixed, so the rows
// differ only in the type. Unequal width and height expose swapped axes.
TEST_P(PositionResolution, MeasuresFromTheNamedCorner) {
  const platform::Vec2 p = resolvePosition({{10, 20}, GetParam().type}, {200, 100}, 2.0f);
  EXPECT_FLOAT_EQ(p.x, GetParam().expected.x);
  EXPECT_FLOAT_EQ(p.y, GetParam().expected.y);
}

// Corner types subtract from the parent's size on the sides they measure from: TopRight gives 200
// - 10 = 190 and 100 - 20 = 80. Percent takes 10% of 200 and 20% of 100, which is 20 both times.
// MultiplyResolution ignores the parent and doubles both numbers.
INSTANTIATE_TEST_SUITE_P(Types, PositionResolution,
                         testing::Values(PositionCase{PositionType::BottomLeft, {10, 20}},
                                         PositionCase{PositionType::TopLeft, {10, 80}},
                                         PositionCase{PositionType::TopRight, {190, 80}},
                                         PositionCase{PositionType::BottomRight, {190, 20}},
                                         PositionCase{PositionType::Percent, {20, 20}},
                                         PositionCase{PositionType::MultiplyResolution, {20, 40}}));

struct SizeCase {
  SizeType type;
  platform::Size expected;
};

class SizeResolution : public testing::TestWithParam<SizeCase> {};

// Every row resolves the size 50 by 25 in a parent of 200 by 100 with a resolution scale of 2.
TEST_P(SizeResolution, FollowsTheParent) {
  const platform::Size s = resolveSize({{50, 25}, GetParam().type}, {200, 100}, 2.0f);
  EXPECT_EQ(s, GetParam().expected);
}

// Percent gives 50% of 200 = 100 and 25% of 100 = 25. RelativeContainer treats the numbers as
// margins to take off the parent: 200 - 50 = 150 and 100 - 25 = 75. HorizontalPercent and
// VerticalPercent convert one axis and keep the other as it is. As the parent is 100 high, 25
// percent of its height is again 25.
INSTANTIATE_TEST_SUITE_P(Types, SizeResolution,
                         testing::Values(SizeCase{SizeType::Absolute, {50, 25}}, SizeCase{SizeType::Percent, {100, 25}},
                                         SizeCase{SizeType::RelativeContainer, {150, 75}},
                                         SizeCase{SizeType::HorizontalPercent, {100, 25}},
                                         SizeCase{SizeType::VerticalPercent, {50, 25}},
                                         SizeCase{SizeType::MultiplyResolution, {100, 50}}));

// An Absolute scale must come through untouched even though a resolution scale of 4 is passed in.
// With MultiplyResolution both axes are multiplied, 2 * 4 = 8 and 3 * 4 = 12, and the
// single-number form follows the same rule with 12 * 0.5 = 6.
TEST(ScaleResolution, MultipliesOnlyWhenAsked) {
  EXPECT_EQ(resolveScale({2, 3, ScaleType::Absolute}, 4), platform::Vec2(2, 3));
  EXPECT_EQ(resolveScale({2, 3, ScaleType::MultiplyResolution}, 4), platform::Vec2(8, 12));
  EXPECT_FLOAT_EQ(resolveScaledFloat({12, ScaleType::MultiplyResolution}, 0.5f), 6);
}

}  // namespace
