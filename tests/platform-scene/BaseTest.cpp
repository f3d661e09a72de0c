/*
 * Checks the base layer without a stage or scene: reference counting with the autorelease pool,
 * log formatting, value conversion and geometry. The pool is a process-wide object shared by the
 * tests that use it, so those tests clear it themselves instead of waiting for a frame to end. The
 * log tests read back what was written through a capture object that lives for the length of the
 * test. The number conversions run as one parameterised test over a table, and the other tests are
 * self-contained.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Geometry.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/base/RefPtr.h"
#include "platform/base/Value.h"

namespace platform {
namespace {

// Reports its own destruction by adding one to an int owned by the test. That int has to outlive
// the object, because the destructor writes through the pointer. Without init the pointer stays
// null and the destructor counts nothing.
class Counted : public Ref {
 public:
  ~Counted() override {
    if (deaths_) ++*deaths_;
  }
  bool init(int* deaths) {
    deaths_ = deaths;
    return true;
  }
  Counted() = default;

 private:
  int* deaths_ = nullptr;
};

TEST(AutoreleasePoolTest, CreatedObjectsDieAtClearUnlessRetained) {
  // Starts from an empty pool, so the later clear deals with just the two objects made here.
  AutoreleasePool::getInstance().clear();
  int deaths = 0;
  Counted* kept = createInitialised<Counted>(&deaths);
  Counted* dropped = createInitialised<Counted>(&deaths);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(dropped, nullptr);
  // Raises kept to two references, the pool's and this one. The clear takes one from each object:
  // kept goes from 2 to 1 and lives, dropped goes from 1 to 0 and dies.
  kept->retain();
  EXPECT_TRUE(AutoreleasePool::getInstance().contains(kept));
  AutoreleasePool::getInstance().clear();
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  // Gives back the test's own reference, the last one, so the object dies here and not at some
  // later clear.
  kept->release();
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(AutoreleasePool::getInstance().size(), 0u);
}

TEST(AutoreleasePoolTest, RefPtrHoldsAcrossClear) {
  int deaths = 0;
  RefPtr<Counted> holder;
  // Assigning a raw pointer makes the holder take a reference of its own, which is why the clear
  // leaves the object with one. The copy then makes it two, and the object dies at the second
  // reset.
  holder = createInitialised<Counted>(&deaths);
  AutoreleasePool::getInstance().clear();
  EXPECT_EQ(deaths, 0);
  RefPtr<Counted> copy = holder;
  EXPECT_EQ(holder->getReferenceCount(), 2u);
  holder.reset();
  copy.reset();
  EXPECT_EQ(deaths, 1);
}

TEST(LogTest, AssertionWritesOneLineFromTheTopFolderAndGoesOn) {
  LogCapture capture;
  reportAssertion("/home/dev/vesko/Classes/interfaces/game-scene/GameScene.cpp", "onAssignMember", 71);
  // The condition is false on purpose. The checks below can run at all because a failed assertion
  // is logged and does not stop the program.
  PLATFORM_ASSERT(1 + 1 == 3);
  auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].priority, LogPriority::Error);
  EXPECT_EQ(lines[0].tag, kAssertTag);
  EXPECT_EQ(lines[0].message, "Classes/interfaces/game-scene/GameScene.cpp function:onAssignMember line:71");
  // rfind with start 0 can match at the very beginning and nowhere else, so a result of 0 means
  // "starts with". The line number is left out of the prefix, so moving code in this file does not
  // break the test. TestBody is the method that googletest builds from a TEST body.
  EXPECT_EQ(lines[1].message.rfind("tests/platform-scene/BaseTest.cpp function:TestBody line:", 0), 0u)
      << lines[1].message;
}

TEST(LogTest, SourcePathKeepsTheRepositoryRelativePart) {
  struct Case {
    const char* file;
    const char* expected;
  };
  // The cut falls at a whole folder name: myClasses does not count as Classes, so that path comes
  // back unchanged, as does a bare file name. Where platform and Classes both occur, as in the
  // second row, the result starts at Classes.
  const Case cases[] = {
      {"/a/b/Classes/GameUtility.cpp", "Classes/GameUtility.cpp"},
      {"/a/platform/Classes/X.cpp", "Classes/X.cpp"},
      {"/w/libraries/uvo-library/dialog/Dialog.cpp", "libraries/uvo-library/dialog/Dialog.cpp"},
      {"/w/main/platform/scene/Node.cpp", "platform/scene/Node.cpp"},
      {"/w/myClasses/x.cpp", "/w/myClasses/x.cpp"},
      {"plain.cpp", "plain.cpp"},
  };
  for (const Case& c : cases) EXPECT_EQ(sourcePathForLog(c.file), c.expected) << c.file;
}

TEST(LogTest, CaptureFormatsLongLinesAndCountsPriorities) {
  LogCapture capture;
  // The exclamation mark comes after 2000 characters, so a line cut short at a fixed buffer size
  // would lose it and fail the comparison.
  std::string big(2000, 'x');
  logPrint(LogPriority::Warn, "t", "%s!", big.c_str());
  // log takes no priority, and its line is the one counted under Debug below.
  log(">>> Preloading %s", "win.mp3");
  EXPECT_EQ(capture.lines()[0].message, big + "!");
  EXPECT_TRUE(capture.contains("Preloading win.mp3"));
  EXPECT_EQ(capture.count(LogPriority::Warn), 1u);
  EXPECT_EQ(capture.count(LogPriority::Debug), 1u);
}

TEST(ValueTest, ScalarConversions) {
  EXPECT_EQ(Value("12").asInt(), 12);
  // Text with a fraction still converts to an int and loses the fraction, just as the double 2.75
  // does further down.
  EXPECT_EQ(Value("2.5").asInt(), 2);
  EXPECT_FLOAT_EQ(Value("2.5").asFloat(), 2.5f);
  EXPECT_EQ(Value(7).asString(), "7");
  EXPECT_TRUE(Value("true").asBool());
  EXPECT_FALSE(Value("false").asBool());
  EXPECT_FALSE(Value("0").asBool());
  EXPECT_EQ(Value(true).asInt(), 1);
  EXPECT_EQ(Value(2.75).asInt(), 2);
  EXPECT_TRUE(Value().isNull());
  EXPECT_EQ(Value().asString(), "");
}

// Numbers read from files can be anything; out of range they saturate.
struct NumberCase {
  const char* label;
  Value value;
  int asInt;
  unsigned asUnsigned;
  float asFloat;
  // googletest finds this friend through its argument type and prints the label in failure
  // messages instead of the raw bytes of the struct.
  friend void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.label; }
};

class ValueNumberRange : public testing::TestWithParam<NumberCase> {};

TEST_P(ValueNumberRange, SaturatesInsteadOfWrapping) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(c.value.asInt(), c.asInt);
  EXPECT_EQ(c.value.asUnsignedInt(), c.asUnsigned);
  // NaN is not equal to itself, so the plain comparison in the other branch would fail even for a
  // correct result.
  if (std::isnan(c.asFloat)) {
    EXPECT_TRUE(std::isnan(c.value.asFloat()));
  } else {
    EXPECT_EQ(c.value.asFloat(), c.asFloat);
  }
}

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr unsigned kUnsignedMax = std::numeric_limits<unsigned>::max();
constexpr float kFloatMax = std::numeric_limits<float>::max();

// Large positive values stop at the unsigned maximum, while 4000000000 still fits and is kept.
// Negative ones give the bits of their int result: -2.75 becomes -2 and then 4294967294, and
// -1e300 becomes the int minimum and then 2147483648. Text follows the same limits as numbers.
INSTANTIATE_TEST_SUITE_P(Conversions, ValueNumberRange,
                         testing::Values(NumberCase{"FiveBillion", Value(5000000000.0), kIntMax, kUnsignedMax, 5e9f},
                                         NumberCase{"Huge", Value(1e300), kIntMax, kUnsignedMax, kFloatMax},
                                         NumberCase{"HugeNegative", Value(-1e300), kIntMin, unsigned(kIntMin),
                                                    -kFloatMax},
                                         NumberCase{"Infinite", Value(std::numeric_limits<double>::infinity()), kIntMax,
                                                    kUnsignedMax, kFloatMax},
                                         NumberCase{"NotANumber", Value(std::numeric_limits<double>::quiet_NaN()), 0,
                                                    0u, std::numeric_limits<float>::quiet_NaN()},
                                         NumberCase{"UnsignedAboveInt", Value(4000000000u), kIntMax, 4000000000u, 4e9f},
                                         NumberCase{"HugeText", Value("1e999"), kIntMax, kUnsignedMax, kFloatMax},
                                         NumberCase{"TenDigitText", Value("5000000000"), kIntMax, kUnsignedMax, 5e9f},
                                         NumberCase{"MinusOne", Value(-1), -1, kUnsignedMax, -1.0f},
                                         NumberCase{"NegativeLikeItsInt", Value(-2.75), -2, unsigned(-2), -2.75f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ValueTest, TreesCopyDeeplyAndCompare) {
  ValueMap map;
  map["list"] = ValueVector{Value(1), Value("two"), Value(ValueMap{{"k", Value(3.0f)}})};
  map["flag"] = true;
  Value tree(map);
  Value copy = tree;
  // Changes a list two levels down in the copy. The original still has 3 entries against 4, so the
  // nested containers are not shared.
  copy.asValueMap()["list"].asValueVector().push_back(Value(4));
  EXPECT_EQ(tree.asValueMap().at("list").asValueVector().size(), 3u);
  EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 4u);
  EXPECT_FALSE(tree == copy);
  Value again = tree;
  EXPECT_TRUE(again == tree);
  Value moved = std::move(again);
  // Reading the moved-from value is intended: a Value promises to be null after a move, which is
  // more than C++ asks of a type in general.
  EXPECT_TRUE(again.isNull());
  EXPECT_TRUE(moved == tree);
  // Asking a number for its map gives an empty map, so callers can look things up without checking
  // the type first.
  EXPECT_TRUE(Value(5).asValueMap().empty());
}

TEST(GeometryTest, AffineInverseAndComposition) {
  AffineTransform rotate{0.0f, 1.0f, -1.0f, 0.0f, 0.0f, 0.0f};  // 90 degrees counter-clockwise
  AffineTransform move{1.0f, 0.0f, 0.0f, 1.0f, 10.0f, 5.0f};
  // The left transform is applied first. (2, 0) turns to (0, 2) and then moves to (10, 7); the
  // opposite order would give (-5, 12).
  AffineTransform both = rotate.then(move);
  Vec2 p = both.apply(Vec2{2.0f, 0.0f});
  EXPECT_TRUE(p.fuzzyEquals({10.0f, 7.0f}, 1e-5f));
  EXPECT_TRUE(both.inverted().apply(p).fuzzyEquals({2.0f, 0.0f}, 1e-5f));
  AffineTransform back = AffineTransform::fromMat4(both.toMat4());
  EXPECT_EQ(back, both);
  // A transformed rectangle is the upright box around the turned corners: x runs from -2 to 0 and
  // y from 0 to 4.
  Rect r = rotate.apply(Rect(0, 0, 4, 2));
  EXPECT_EQ(r, Rect(-2, 0, 2, 4));
}

TEST(GeometryTest, RectContainsEdgesAndUnites) {
  Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.containsPoint({10, 10}));
  EXPECT_FALSE(r.containsPoint({10.01f, 5}));
  // The union spans x from 0 to 15 and y from -5 to 10, hence a size of 15 by 15.
  EXPECT_EQ(r.unionWithRect(Rect(5, -5, 10, 2)), Rect(0, -5, 15, 15));
  // The two rectangles share just the corner (10, 10), and touching counts as intersecting, in
  // line with containsPoint including the far edges.
  EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 1, 1)));
  EXPECT_FALSE(r.intersectsRect(Rect(11, 0, 1, 1)));
}

}  // namespace
}  // namespace platform
