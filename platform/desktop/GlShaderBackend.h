#pragma once
// Builds the engine's shader programs on the GL context. A handle is the address of the
// built program; after a context loss the cache relinks every program (new handles).

#include <memory>
#include <unordered_map>

#include "platform/desktop/GlShader.h"
#include "platform/render/ShaderProgram.h"

namespace platform::desktop {

class GlShaderBackend final : public ShaderBackendProtocol {
 public:
  explicit GlShaderBackend(bool glEs) : glEs_(glEs) {}

  bool build(const std::string& vertexSource, const std::string& fragmentSource, ProgramHandle& out,
             std::string& error) override;
  void destroy(ProgramHandle handle) override;

  // Null for an unknown handle.
  const GlShaderProgram* program(ProgramHandle handle) const;
  int builds() const { return builds_; }
  // The context is gone: forget every program without deleting it.
  void abandonAll();
  void setGlEs(bool glEs) { glEs_ = glEs; }

 private:
  bool glEs_;
  std::unordered_map<ProgramHandle, std::unique_ptr<GlShaderProgram>> programs_;
  int builds_ = 0;
};

}  // namespace platform::desktop
