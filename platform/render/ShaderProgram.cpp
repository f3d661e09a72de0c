/*
 * Builds shader programs through an exchangeable backend and keeps the uniform values they are
 * drawn with. A program starts as source text only; link() asks the backend held by ShaderCache
 * for a handle, and a handle of 0 means not built. Each program remembers the backend that built
 * it, so replacing the cache's backend leaves existing programs working with their own.
 * ProgramState holds a reference to its program and asks for a redraw when its values change.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/base/Log.h"
#include "platform/base/Redraw.h"

namespace platform {

ShaderProgram* ShaderProgram::create(std::string vertexSource, std::string fragmentSource) {
  auto* program = new ShaderProgram();
  program->vertexSource_ = std::move(vertexSource);
  program->fragmentSource_ = std::move(fragmentSource);
  program->autorelease();
  return program;
}

// The handle goes back to the backend that made it, which builtWith_ keeps alive even if the cache
// has since been given another.
ShaderProgram::~ShaderProgram() {
  if (handle_ != 0 && builtWith_) builtWith_->destroy(handle_);
}

bool ShaderProgram::link() {
  if (handle_ != 0) return true;
  const auto& backend = ShaderCache::getInstance().getBackend();
  std::string error;
  ProgramHandle handle = 0;
  // A handle of 0 counts as failure even if the backend reports success, because it could not be
  // told apart from an unbuilt program. On failure the program stays unbuilt and link() can be
  // called again.
  if (!backend->build(vertexSource_, fragmentSource_, handle, error) || handle == 0) {
    logPrint(LogPriority::Error, kLogTag, "shader: %s", error.c_str());
    return false;
  }
  handle_ = handle;
  builtWith_ = backend;
  return true;
}

void ShaderProgram::reset() {
  // The old context took the compiled program with it: nothing to destroy.
  handle_ = 0;
  builtWith_.reset();
}

ShaderCache& ShaderCache::getInstance() {
  // Never destroyed: programs released during static destruction still reach it.
  static ShaderCache* cache = new ShaderCache();
  return *cache;
}

ShaderCache::ShaderCache() : backend_(std::make_shared<HeadlessShaderBackend>()) {}

// Null selects a new headless backend, so link() can use the pointer without a check.
void ShaderCache::setBackend(std::shared_ptr<ShaderBackendProtocol> backend) {
  backend_ = backend ? std::move(backend) : std::make_shared<HeadlessShaderBackend>();
}

void ShaderCache::addProgram(ShaderProgram* program, const std::string& key) {
  if (program) storeRetained(programs_, key, program);
}

ShaderProgram* ShaderCache::getProgram(const std::string& key) const {
  auto found = programs_.find(key);
  return found == programs_.end() ? nullptr : found->second;
}

void ShaderCache::removeProgram(const std::string& key) { eraseRetained(programs_, key); }

void ShaderCache::removeAll() { clearRetained(programs_); }

void ShaderCache::reloadAll() {
  for (auto& [key, program] : programs_) {
    // The reset must come first, since link() returns at once while a handle is set. A program
    // that fails to build is logged and left unlinked, and the loop goes on.
    program->reset();
    program->link();
  }
}

ProgramState* ProgramState::create(ShaderProgram* program) {
  if (!program) return nullptr;
  auto* state = new ProgramState();
  state->program_ = program;
  program->retain();
  state->autorelease();
  return state;
}

ProgramState::~ProgramState() {
  if (program_) program_->release();
}

void ProgramState::setUniform(const std::string& name, UniformValue value) {
  auto found = uniforms_.find(name);
  // Setting an equal value costs no redraw. The variant also compares the type held, so int 1 and
  // float 1.0 differ and the new one is stored.
  if (found != uniforms_.end() && found->second == value) return;
  uniforms_[name] = value;
  requestRedraw();
}

// An empty callback removes the one under that name; the uniform's last value stays in uniforms_.
void ProgramState::setUniformCallback(const std::string& name, UniformCallback callback) {
  requestRedraw();
  if (callback) {
    callbacks_[name] = std::move(callback);
  } else {
    callbacks_.erase(name);
  }
}

const UniformValue* ProgramState::findUniform(const std::string& name) const {
  auto found = uniforms_.find(name);
  return found == uniforms_.end() ? nullptr : &found->second;
}

// Callbacks run in name order. One that stores a changed value through setUniform() thereby also
// requests another redraw.
void ProgramState::applyCallbacks() {
  for (auto& [name, callback] : callbacks_) callback(*this, name);
}

bool HeadlessShaderBackend::build(const std::string& vertexSource, const std::string& fragmentSource,
                                  ProgramHandle& out, std::string& error) {
  if (vertexSource.empty() || fragmentSource.empty()) {
    error = "empty shader source";
    return false;
  }
  // Counting starts at 1, so no program gets the 0 that means unbuilt.
  out = next_++;
  ++builds_;
  return true;
}

void HeadlessShaderBackend::destroy(ProgramHandle) {}

// The precision qualifiers stand behind GL_ES because older desktop GLSL does not accept them. A
// fragment stage paired with this one must declare the same varying names and types.
const char* const kPositionTextureColorVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
#ifdef GL_ES
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
#else
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
#endif
void main() {
  gl_Position = u_MVPMatrix * a_position;
  v_fragmentColor = a_color;
  v_texCoord = a_texCoord;
}
)";

}  // namespace platform
