#pragma once
// The recolouring program (a colour matrix per texel) and the separable Gaussian blur
// programs, built into the shader manager on first use.

#include <cstddef>
#include <string>

#include "platform/render/ShaderProgram.h"

namespace uvo {

inline constexpr const char* kHsvProgramKey = "uvo_hsv_program";
// The uniform the combined colour matrix goes to.
inline constexpr const char* kHsvUniform = "u_hsv";

extern const char* const kHsvVertexShader;
extern const char* const kHsvFragmentShader;

// A new state of the recolouring program.
platform::ProgramState* createHsvProgramState();

// Blur passes for a texture dimension `size` (pixels) with `radius` taps each side;
// `linear` merges pairs of taps into one linear-filtered sample when the radius is even.
platform::ShaderProgram* createHorizontalBlurProgram(std::size_t size, std::size_t radius, bool linear, float sigma);
platform::ShaderProgram* createVerticalBlurProgram(std::size_t size, std::size_t radius, bool linear, float sigma);
std::string createBlurVertexShader(bool vertical, std::size_t size, std::size_t radius, bool linear, float sigma);
std::string createBlurFragmentShader(std::size_t radius, bool linear, float sigma);
std::string blurProgramKey(bool vertical, std::size_t size, std::size_t radius, bool linear, float sigma);

}  // namespace uvo
