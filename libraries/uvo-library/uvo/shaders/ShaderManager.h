#pragma once
// Shader programs of the toolkit under string keys.
//
// A Shader keeps its sources and builds its program into the engine's program cache on
// first use. The host rebuilds cached programs when the graphics context is made again
// and then sends "event_renderer_recreated"; each Shader checks on that event that its
// program is linked again (building it if not), so every shader added here stays
// usable. Adding a key twice keeps the first shader (and asserts); asking for a key
// never added asserts and gives null. Main thread only.

#include <map>
#include <memory>
#include <string>

#include "platform/base/RefPtr.h"
#include "platform/events/EventListener.h"
#include "platform/render/ShaderProgram.h"
#include "uvo/utils/LazyInstance.h"

namespace uvo {

class Shader {
 public:
  static std::unique_ptr<Shader> create(std::string key, std::string vertexSource, std::string fragmentSource);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  const std::string& getKey() const { return key_; }
  // The cached program, made and cached under the key when missing; null (and an
  // assertion) when it does not build.
  platform::ShaderProgram* getProgram();
  platform::ProgramState* createProgramState();
  // What the recreated-renderer event runs.
  void rebind();

 private:
  Shader(std::string key, std::string vertexSource, std::string fragmentSource);
  std::string key_;
  std::string vertexSource_;
  std::string fragmentSource_;
  platform::RefPtr<platform::EventListenerCustom> listener_;  // retained: the dispatcher may be reset first
};

class ShaderManager {
  friend class LazyInstance<ShaderManager>;

 public:
  static ShaderManager* getInstance();
  static void destroyInstance();

  void addShader(const std::string& key, const std::string& vertexSource, const std::string& fragmentSource);
  bool isAdded(const std::string& key) const { return shaders_.count(key) != 0; }
  platform::ShaderProgram* getProgram(const std::string& key);
  platform::ProgramState* createProgramState(const std::string& key);
  std::size_t size() const { return shaders_.size(); }

 private:
  ShaderManager() = default;
  std::map<std::string, std::unique_ptr<Shader>> shaders_;
};

}  // namespace uvo
