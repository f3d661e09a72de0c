/*
 * Writes the GLSL sources of a recolouring program and of one-direction Gaussian blur passes, and
 * registers them with ShaderManager under string keys. Direction, texture size, radius and sigma
 * are baked into the blur sources as literals, so each combination is a program of its own. The
 * vertex source computes the sample positions and the fragment source weighs them; both start from
 * gaussianWeights() and merges(), and must agree on the number and order of taps.
 */
#include "uvo/shaders/HsvShaders.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/base/Log.h"
#include "uvo/shaders/ShaderManager.h"

namespace uvo {

const char* const kHsvVertexShader = platform::kPositionTextureColorVertexShader;

// Texels are premultiplied: the matrix works on the straight colour, which is then
// multiplied by alpha again, so translucent edges keep their shape.
const char* const kHsvFragmentShader = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat4 u_hsv;
void main() {
  vec4 texel = texture2D(u_texture, v_texCoord);
  float alpha = texel.a;
  vec3 straight = alpha > 0.0 ? texel.rgb / alpha : vec3(0.0);
  vec4 mapped = u_hsv * vec4(straight, 1.0);
  gl_FragColor = vec4(clamp(mapped.rgb, 0.0, 1.0) * alpha, alpha) * v_fragmentColor;
}
)";

platform::ProgramState* createHsvProgramState() {
  ShaderManager* manager = ShaderManager::getInstance();
  // addShader() asserts on a repeated key, hence the check; later calls reuse the registered
  // shader and make only a new state.
  if (!manager->isAdded(kHsvProgramKey)) manager->addShader(kHsvProgramKey, kHsvVertexShader, kHsvFragmentShader);
  return manager->createProgramState(kHsvProgramKey);
}

namespace {

// Weights for the distances 0 to radius. Every distance but 0 occurs on both sides and so counts
// twice in the sum; dividing by that sum makes the whole kernel add up to 1, which keeps the
// picture's brightness. Radius 1 with sigma 1 gives about 0.452 and 0.274.
std::vector<double> gaussianWeights(std::size_t radius, float sigma) {
  std::vector<double> w(radius + 1);
  double sum = 0.0;
  for (std::size_t i = 0; i <= radius; ++i) {
    double x = static_cast<double>(i) / sigma;
    w[i] = (0.3989423 / sigma) * std::exp(-0.5 * x * x);
    sum += i == 0 ? w[i] : 2.0 * w[i];
  }
  for (double& weight : w) weight /= sum;
  return w;
}

// An odd radius would leave one tap without a partner, so it is sampled texel by texel even when
// `linear` is set.
bool merges(std::size_t radius, bool linear) { return linear && radius % 2 == 0; }

// Distances of the sampled taps from the centre, nearest first.
std::vector<double> tapOffsets(std::size_t radius, bool linear, float sigma) {
  std::vector<double> offsets;
  if (!merges(radius, linear)) {
    for (std::size_t i = 1; i <= radius; ++i) offsets.push_back(static_cast<double>(i));
    return offsets;
  }
  std::vector<double> w = gaussianWeights(radius, sigma);
  for (std::size_t a = 1; a + 1 <= radius; a += 2) {
    std::size_t b = a + 1;
    // A linear-filtered read between texels a and b mixes them by its distance to each, so this
    // point yields them in the ratio w[a] to w[b]. Radius 2 with sigma 1 puts it at about 1.182.
    offsets.push_back((a * w[a] + b * w[b]) / (w[a] + w[b]));
  }
  PLATFORM_ASSERT(offsets.size() == radius / 2);
  return offsets;
}

// Weight per distance index: the centre, then one per tap.
std::vector<double> tapWeights(std::size_t radius, bool linear, float sigma) {
  std::vector<double> w = gaussianWeights(radius, sigma);
  if (!merges(radius, linear)) return w;
  std::vector<double> merged{w[0]};
  // Tap j covers the distances 2j - 1 and 2j, the same pairs as in tapOffsets().
  for (std::size_t j = 1; j <= radius / 2; ++j) merged.push_back(w[2 * j - 1] + w[2 * j]);
  return merged;
}

// The result is cut at 255 characters, so a call should make no more than a line or so of shader
// text.
std::string format(const char* pattern, auto... args) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, pattern, args...);
  return buffer;
}

platform::ShaderProgram* blurProgram(bool vertical, std::size_t size, std::size_t radius, bool linear, float sigma) {
  PLATFORM_ASSERT(radius >= 1 && size >= 1 && sigma > 0.0f);
  if (radius < 1 || size < 1 || sigma <= 0.0f) return nullptr;
  std::string key = blurProgramKey(vertical, size, radius, linear, sigma);
  ShaderManager* manager = ShaderManager::getInstance();
  if (!manager->isAdded(key)) {
    manager->addShader(key, createBlurVertexShader(vertical, size, radius, linear, sigma),
                       createBlurFragmentShader(radius, linear, sigma));
  }
  return manager->getProgram(key);
}

}  // namespace

// Names every parameter that shapes the sources, since equal keys share one program. Sigma counts
// to six decimals.
std::string blurProgramKey(bool vertical, std::size_t size, std::size_t radius, bool linear, float sigma) {
  return format(vertical ? "uvo_vertical_blur_%zu_%zu_%d_%.6f" : "uvo_horizontal_blur_%zu_%zu_%d_%.6f", size, radius,
                linear ? 1 : 0, static_cast<double>(sigma));
}

std::string createBlurVertexShader(bool vertical, std::size_t size, std::size_t radius, bool linear, float sigma) {
  std::vector<double> offsets = tapOffsets(radius, linear, sigma);
  const std::size_t k = offsets.size();
  std::string source =
      "#ifdef GL_ES\n"
      "precision mediump float;\n"
      "#endif\n"
      "attribute vec4 a_position;\n"
      "attribute vec2 a_texCoord;\n"
      "attribute vec4 a_color;\n"
      "uniform mat4 u_MVPMatrix;\n"
      "#ifdef GL_ES\n"
      "varying lowp vec4 v_fragmentColor;\n"
      "varying mediump vec2 v_texCoord;\n" +
      format("varying mediump vec2 v_blurTexCoords[%zu];\n", 2 * k) +
      "#else\n"
      "varying vec4 v_fragmentColor;\n"
      "varying vec2 v_texCoord;\n" +
      format("varying vec2 v_blurTexCoords[%zu];\n", 2 * k) +
      "#endif\n"
      "void main() {\n"
      "    gl_Position = u_MVPMatrix * a_position;\n"
      "    v_fragmentColor = a_color;\n"
      "    v_texCoord = a_texCoord;\n";
  auto line = [&](std::size_t index, double offset) {
    // Turns pixels into texture coordinates. The ".0" makes the divisor a float literal, as GLSL
    // ES does not convert integers implicitly; offset 1 at size 256 becomes 1.0000000000 / 256.0.
    std::string value = format("%13.10f / %zu.0", offset, size);
    source += format("    v_blurTexCoords[%zu] = v_texCoord + vec2(%s, %s);\n", index, vertical ? "0.0" : value.c_str(),
                     vertical ? value.c_str() : "0.0");
  };
  // The array runs from the farthest negative tap to the farthest positive one: for k = 2 it is
  // -far, -near, near, far. The fragment shader picks its weights by this order.
  for (std::size_t i = 0; i < k; ++i) line(i, -offsets[k - 1 - i]);
  for (std::size_t i = 0; i < k; ++i) line(k + i, offsets[i]);
  source += "}\n";
  return source;
}

std::string createBlurFragmentShader(std::size_t radius, bool linear, float sigma) {
  std::vector<double> w = tapWeights(radius, linear, sigma);
  // w[0] is the centre, so k is the number of taps per side, as in the vertex shader. The varying
  // array needs the same size in both or the program does not link.
  const std::size_t k = w.size() - 1;
  std::string source =
      "#ifdef GL_ES\n"
      "precision mediump float;\n"
      "#endif\n"
      "uniform sampler2D u_texture;\n"
      "varying vec4 v_fragmentColor;\n"
      "varying vec2 v_texCoord;\n" +
      format("varying vec2 v_blurTexCoords[%zu];\n", 2 * k) +
      "void main() {\n"
      "    vec4 sum = vec4(0.0);\n";
  for (std::size_t i = 0; i < k; ++i) {
    source += format("    sum += texture2D(u_texture, v_blurTexCoords[%zu]) * %.10f;\n", i, w[k - i]);
  }
  source += format("    sum += texture2D(u_texture, v_texCoord) * %.10f;\n", w[0]);
  for (std::size_t i = 0; i < k; ++i) {
    source += format("    sum += texture2D(u_texture, v_blurTexCoords[%zu]) * %.10f;\n", k + i, w[i + 1]);
  }
  source += "    gl_FragColor = sum * v_fragmentColor;\n}\n";
  return source;
}

platform::ShaderProgram* createHorizontalBlurProgram(std::size_t size, std::size_t radius, bool linear, float sigma) {
  return blurProgram(false, size, radius, linear, sigma);
}

platform::ShaderProgram* createVerticalBlurProgram(std::size_t size, std::size_t radius, bool linear, float sigma) {
  return blurProgram(true, size, radius, linear, sigma);
}

}  // namespace uvo
