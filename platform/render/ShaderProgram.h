#pragma once
// Shader programs and the per-draw state that goes with them.
//
// A ShaderProgram holds GLSL ES 1.00 sources and the backend's compiled form; the
// ShaderCache keeps programs under string keys and rebuilds them all when the graphics
// context is recreated. A ProgramState is what a node draws with: a program plus the
// values of its uniforms, some of them produced by callbacks right before a draw.
// Headless, programs "compile" to a counter, so the same scene code runs in tests.
//
// Attribute names: "a_position" (vec4), "a_color" (vec4, normalised bytes),
// "a_texCoord" (vec2). Built-in uniforms set by the renderer: "u_MVPMatrix" (mat4,
// projection of world coordinates) and "u_texture" (sampler2D, unit 0).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace platform {

using ProgramHandle = std::uintptr_t;

// Compiles and releases programs; the desktop renderer implements it with GL.
class ShaderBackendProtocol {
 public:
  virtual ~ShaderBackendProtocol() = default;
  // False with a message when the sources do not compile or link.
  virtual bool build(const std::string& vertexSource, const std::string& fragmentSource, ProgramHandle& out,
                     std::string& error) = 0;
  virtual void destroy(ProgramHandle handle) = 0;
};

class ShaderProgram : public Ref {
 public:
  static ShaderProgram* create(std::string vertexSource, std::string fragmentSource);
  ~ShaderProgram() override;

  const std::string& getVertexSource() const { return vertexSource_; }
  const std::string& getFragmentSource() const { return fragmentSource_; }
  // Builds through the current backend if not built yet; false (and a log line) on failure.
  bool link();
  bool isLinked() const { return handle_ != 0; }
  ProgramHandle getHandle() const { return handle_; }
  // Forgets the compiled form (its context is gone); link() builds it again.
  void reset();

 private:
  ShaderProgram() = default;
  std::string vertexSource_;
  std::string fragmentSource_;
  ProgramHandle handle_ = 0;
  std::shared_ptr<ShaderBackendProtocol> builtWith_;
};

// Programs under string keys.
class ShaderCache {
 public:
  static ShaderCache& getInstance();

  // The backend used by ShaderProgram::link(); headless by default.
  void setBackend(std::shared_ptr<ShaderBackendProtocol> backend);
  const std::shared_ptr<ShaderBackendProtocol>& getBackend() const { return backend_; }

  // Holds a reference; a second program under the same key replaces the first.
  void addProgram(ShaderProgram* program, const std::string& key);
  ShaderProgram* getProgram(const std::string& key) const;
  void removeProgram(const std::string& key);
  void removeAll();
  // After the context was recreated: reset and relink every cached program.
  void reloadAll();

 private:
  ShaderCache();
  std::shared_ptr<ShaderBackendProtocol> backend_;
  std::map<std::string, ShaderProgram*> programs_;
};

// The vertex stage of the engine's own programs: position through u_MVPMatrix, colour
// and texture coordinate passed on as v_fragmentColor and v_texCoord. Programs that
// only change the fragment stage use it too.
extern const char* const kPositionTextureColorVertexShader;

using UniformValue = std::variant<int, float, Vec2, glm::vec3, glm::vec4, Mat4>;

class ProgramState : public Ref {
 public:
  // Called right before a draw with this state, to refresh uniform values.
  using UniformCallback = std::function<void(ProgramState& state, const std::string& uniformName)>;

  static ProgramState* create(ShaderProgram* program);
  ~ProgramState() override;

  ShaderProgram* getProgram() const { return program_; }
  void setUniform(const std::string& name, UniformValue value);
  void setUniformCallback(const std::string& name, UniformCallback callback);
  const std::map<std::string, UniformValue>& getUniforms() const { return uniforms_; }
  const UniformValue* findUniform(const std::string& name) const;
  // Runs the callbacks; a drawing backend calls it once per batch, before it uploads
  // the uniform values.
  void applyCallbacks();

 private:
  ProgramState() = default;
  ShaderProgram* program_ = nullptr;  // retained
  std::map<std::string, UniformValue> uniforms_;
  std::map<std::string, UniformCallback> callbacks_;
};

// The headless backend: every program builds.
class HeadlessShaderBackend : public ShaderBackendProtocol {
 public:
  bool build(const std::string& vertexSource, const std::string& fragmentSource, ProgramHandle& out,
             std::string& error) override;
  void destroy(ProgramHandle handle) override;
  int builds() const { return builds_; }

 private:
  ProgramHandle next_ = 1;
  int builds_ = 0;
};

}  // namespace platform
