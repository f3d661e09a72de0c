/*
 * Checks the colour matrices, the generated blur shaders and the manager that keeps shader
 * programs by key. Matrix tests send a colour through a matrix and compare channels; blur tests
 * search the generated source as text and need no linked program. The manager tests run on the
 * engine fixture and share one manager instance and one platform cache, which are cleared after
 * each test so that no program carries over.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/Platform.h"
#include "tests/platform-scene/EngineFixture.h"
#include "uvo/shaders/ColorMatrix.h"
#include "uvo/shaders/HsvShaders.h"
#include "uvo/shaders/Scale9SpriteWithHsv.h"
#include "uvo/shaders/ShaderManager.h"

namespace vesko_test {
namespace {

using namespace uvo;

struct Rgb {
  float r, g, b;
};

Rgb apply(const platform::Mat4& m, Rgb c) {
  Rgb out{};
  transformRGB(m, c.r, c.g, c.b, out.r, out.g, out.b);
  return out;
}

// The tolerance applies to each channel separately and absorbs float rounding.
void expectRgb(Rgb actual, Rgb expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// Uses the library's own weights, so the hue test measures brightness by the same scale as the
// matrices.
float luminance(Rgb c) { return kLuminanceRed * c.r + kLuminanceGreen * c.g + kLuminanceBlue * c.b; }

TEST(ColorMatrixTest, DefaultsGiveTheIdentity) {
  HsvProtocol hsv;
  // A new object counts as changed, so the first call builds the matrix and returns true; later
  // calls return true only after a setter has changed a value.
  EXPECT_TRUE(hsv.updateMatrix());
  EXPECT_EQ(hsv.getHsvMatrix(), platform::Mat4(1.0f));
  EXPECT_FALSE(hsv.updateMatrix());  // nothing changed since
  hsv.setSaturation(1.0f);  // the same value marks nothing
  EXPECT_FALSE(hsv.updateMatrix());
}

struct MatrixCase {
  const char* name;
  platform::Mat4 matrix;
  Rgb in;
  Rgb out;
};

TEST(ColorMatrixTest, ComponentMatrices) {
  // Contrast c maps x to c * x + (1 - c) / 2, so for c = 2 a channel of 0.75 becomes 1.5 - 0.5 =
  // 1.0. The shear adds 0.5 * 1 + 0.25 * 2 = 1.0 to a z of 0.
  const MatrixCase cases[] = {
      {"saturation 0 turns red grey", createSaturationMatrix(0.0f), {1, 0, 0}, {0.3086f, 0.3086f, 0.3086f}},
      {"saturation 1 keeps", createSaturationMatrix(1.0f), {0.2f, 0.5f, 0.9f}, {0.2f, 0.5f, 0.9f}},
      {"brightness adds", createBrightnessMatrix(0.2f), {0.1f, 0.5f, 0.7f}, {0.3f, 0.7f, 0.9f}},
      {"brightness per channel", createBrightnessMatrix(0.1f, 0.0f, -0.1f), {0.5f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.4f}},
      {"contrast 0 gives half", createContrastMatrix(0.0f), {0.9f, 0.1f, 0.3f}, {0.5f, 0.5f, 0.5f}},
      {"contrast 2 stretches", createContrastMatrix(2.0f), {0.75f, 0.5f, 0.25f}, {1.0f, 0.5f, 0.0f}},
      {"hue 0 is the identity", createHueMatrix(0.0f), {0.9f, 0.2f, 0.4f}, {0.9f, 0.2f, 0.4f}},
      {"shear moves z", createShearZMatrix(0.5f, 0.25f), {1.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 1.0f}},
  };
  for (const MatrixCase& c : cases) {
    SCOPED_TRACE(c.name);
    expectRgb(apply(c.matrix, c.in), c.out);
  }
  EXPECT_EQ(createHueMatrix(0.0f), platform::Mat4(1.0f));
}

TEST(ColorMatrixTest, HueTurnsColoursKeepingGreyAndLuminance) {
  // A full turn must come back to the identity, but only within a tolerance because of rounding,
  // unlike hue 0, which is compared exactly.
  const platform::Mat4 full = createHueMatrix(360.0f);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(full[i][j], i == j ? 1.0f : 0.0f, 1e-5f);
  }
  for (float degrees : {30.0f, 90.0f, 120.0f, 200.0f}) {
    SCOPED_TRACE(degrees);
    const platform::Mat4 m = createHueMatrix(degrees);
    expectRgb(apply(m, {0.4f, 0.4f, 0.4f}), {0.4f, 0.4f, 0.4f});
    Rgb colour{0.8f, 0.3f, 0.1f};
    EXPECT_NEAR(luminance(apply(m, colour)), luminance(colour), 1e-5f);
  }
  // A third of a turn moves pure red towards green and away from red.
  Rgb turned = apply(createHueMatrix(120.0f), {1, 0, 0});
  EXPECT_GT(turned.g, turned.r);
  EXPECT_GT(turned.g, turned.b);
}

TEST(ColorMatrixTest, CombinedAppliesHueFirstThenSaturationBrightnessContrast) {
  HsvProtocol hsv;
  hsv.setSaturation(0.0f);
  hsv.setBrightness(0.1f);
  hsv.setContrast(0.5f);
  // The setters only mark a change; the combined matrix is read after this call has rebuilt it.
  ASSERT_TRUE(hsv.updateMatrix());
  // red -> grey 0.3086 -> +0.1 -> 0.5 * x + 0.25
  const float expected = 0.5f * (0.3086f + 0.1f) + 0.25f;
  // The expected grey is 0.5 * 0.4086 + 0.25 = 0.4543. With contrast ahead of brightness it would
  // be 0.5043, so the order of the two shows.
  expectRgb(apply(hsv.getHsvMatrix(), {1, 0, 0}), {expected, expected, expected});
}

struct BlurCase {
  const char* name;
  std::size_t radius;
  bool linear;
  std::size_t coordinates;
  std::size_t taps;
};

TEST(BlurShaderTest, CoordinatesAndTapsPerRadius) {
  // A plain blur needs a coordinate for each neighbour on both sides, 2 * 4 = 8 for radius 4, and
  // one more tap for the centre. Merging lets one tap cover two neighbours, which halves the
  // coordinates to 4. Radius 3 has an odd number per side, so it stays plain even when merging is
  // asked for.
  const BlurCase cases[] = {
      {"radius 4 merged", 4, true, 4, 5},
      {"radius 4 plain", 4, false, 8, 9},
      {"radius 3 cannot merge", 3, true, 6, 7},
      {"radius 1", 1, false, 2, 3},
  };
  const std::regex coordinate(R"(v_blurTexCoords\[\d+\] = v_texCoord \+ vec2)");
  const std::regex tap(R"(sum \+= texture2D)");
  for (const BlurCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string vertex = createBlurVertexShader(false, 256, c.radius, c.linear, 2.0f);
    std::string fragment = createBlurFragmentShader(c.radius, c.linear, 2.0f);
    auto count = [](const std::string& text, const std::regex& pattern) {
      return static_cast<std::size_t>(
          std::distance(std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()));
    };
    EXPECT_EQ(count(vertex, coordinate), c.coordinates);
    EXPECT_EQ(count(fragment, tap), c.taps);
    // Both shaders must declare the varying array with the same size, or they won't link.
    EXPECT_NE(vertex.find("varying vec2 v_blurTexCoords[" + std::to_string(c.coordinates) + "]"), std::string::npos);
    EXPECT_NE(fragment.find("v_blurTexCoords[" + std::to_string(c.coordinates) + "]"), std::string::npos);
  }
}

TEST(BlurShaderTest, OffsetsGoInTheirAxisOverTheSizeAndWeightsSumToOne) {
  std::string horizontal = createBlurVertexShader(false, 128, 2, false, 1.5f);
  std::string vertical = createBlurVertexShader(true, 128, 2, false, 1.5f);
  // Radius 2 gives the offsets -2, -1, 1, 2 at indices 0 to 3; the centre has no entry. A positive
  // offset has a blank where the minus sign would stand.
  EXPECT_NE(horizontal.find("v_blurTexCoords[0] = v_texCoord + vec2(-2.0000000000 / 128.0, 0.0);"), std::string::npos);
  EXPECT_NE(horizontal.find("v_blurTexCoords[3] = v_texCoord + vec2( 2.0000000000 / 128.0, 0.0);"), std::string::npos);
  EXPECT_NE(vertical.find("v_blurTexCoords[2] = v_texCoord + vec2(0.0,  1.0000000000 / 128.0);"), std::string::npos);
  std::string fragment = createBlurFragmentShader(4, true, 2.0f);
  // Captures the ten-decimal weight at the end of each tap. Five weights rounded this way can miss
  // 1 by about 2.5e-10 at most, well inside the tolerance below.
  const std::regex weight(R"(\* (\d\.\d{10});)");
  double sum = 0.0;
  for (auto it = std::sregex_iterator(fragment.begin(), fragment.end(), weight); it != std::sregex_iterator(); ++it) {
    sum += std::stod((*it)[1]);
  }
  EXPECT_NEAR(sum, 1.0, 1e-8) << fragment;  // a flat picture stays as bright
  // Each parameter is part of the key, since two different programs under one key would be taken
  // for the same.
  EXPECT_EQ(blurProgramKey(false, 256, 4, true, 2.0f), "uvo_horizontal_blur_256_4_1_2.000000");
  EXPECT_EQ(blurProgramKey(true, 64, 3, false, 1.5f), "uvo_vertical_blur_64_3_0_1.500000");
}

class ShaderManagerTest : public EngineFixture {
 protected:
  // Clears the manager first, then the platform's cache, and leaves the base fixture's own
  // clean-up for last.
  void TearDown() override {
    ShaderManager::destroyInstance();
    platform::ShaderCache::getInstance().removeAll();
    EngineFixture::TearDown();
  }
};

TEST_F(ShaderManagerTest, FirstShaderOfAKeyStaysAndUnknownKeysAssert) {
  ShaderManager* manager = ShaderManager::getInstance();
  manager->addShader("k", "first vertex", "first fragment");
  platform::LogCapture log;
  manager->addShader("k", "second vertex", "second fragment");
  EXPECT_EQ(manager->getProgram("k")->getVertexSource(), "first vertex");
  EXPECT_EQ(manager->getProgram("never"), nullptr);
  EXPECT_EQ(manager->createProgramState("never"), nullptr);
  // One error for the repeated key and one for each of the two lookups of an unknown key.
  EXPECT_EQ(log.count(platform::LogPriority::Error), 3u);
}

TEST_F(ShaderManagerTest, BlurProgramsAreBuiltOncePerParameterSet) {
  platform::ShaderProgram* a = createHorizontalBlurProgram(256, 4, true, 2.0f);
  platform::ShaderProgram* b = createHorizontalBlurProgram(256, 4, true, 2.0f);
  platform::ShaderProgram* c = createVerticalBlurProgram(256, 4, true, 2.0f);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // The repeated horizontal call added nothing; the two entries are one horizontal and one
  // vertical program.
  EXPECT_EQ(ShaderManager::getInstance()->size(), 2u);
}

TEST_F(ShaderManagerTest, RecreatedRendererKeepsEveryShaderUsable) {
  platform::ProgramState* hsv = createHsvProgramState();
  platform::ShaderProgram* blur = createHorizontalBlurProgram(64, 2, false, 1.0f);
  ASSERT_TRUE(hsv && blur);
  // The context is gone: programs lose their compiled form; the host relinks what is
  // cached and raises the event.
  hsv->getProgram()->reset();
  blur->reset();
  // Raised by hand, as no real context is lost here. The pointers taken earlier must stay usable,
  // so the same program objects have to be linked again, not replaced.
  platform::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(platform::kEventRendererRecreated);
  EXPECT_TRUE(hsv->getProgram()->isLinked());
  EXPECT_TRUE(blur->isLinked());
  EXPECT_EQ(ShaderManager::getInstance()->getProgram(kHsvProgramKey), hsv->getProgram());
}

TEST_F(ShaderManagerTest, HsvSpriteKeepsItsOwnStateAndUploadsItsMatrixWhenDrawn) {
  auto* sprite = Scale9SpriteWithHsv::create();
  platform::ProgramState* own = sprite->getProgramState();
  ASSERT_NE(own, nullptr);
  sprite->setProgramState(createHsvProgramState());
  // The sprite ignores the state it was handed, so its matrix stays in a state of its own.
  EXPECT_EQ(sprite->getProgramState(), own);
  sprite->setSaturation(0.0f);
  scene_->addChild(sprite);
  // The matrix is brought up to date by drawing, so a frame has to run before the uniform is read.
  step(0.016f);
  own->applyCallbacks();
  const auto* uniform = own->findUniform(kHsvUniform);
  ASSERT_NE(uniform, nullptr);
  // With only saturation changed, the other parts are identities and the combined matrix equals
  // the saturation matrix exactly.
  EXPECT_EQ(std::get<platform::Mat4>(*uniform), createSaturationMatrix(0.0f));
}

}  // namespace
}  // namespace vesko_test
