#include "platform/desktop/GlShaderBackend.h"

namespace platform::desktop {

bool GlShaderBackend::build(const std::string& vertexSource, const std::string& fragmentSource, ProgramHandle& out,
                            std::string& error) {
  auto program = GlShaderProgram::build(vertexSource, fragmentSource, glEs_, &error);
  if (!program) return false;
  ++builds_;
  // The object's address: never equal to a handle another backend (the headless one)
  // handed out, so a program built elsewhere is never mistaken for one of these.
  out = reinterpret_cast<ProgramHandle>(program.get());
  programs_.emplace(out, std::move(program));
  return true;
}

void GlShaderBackend::destroy(ProgramHandle handle) { programs_.erase(handle); }

const GlShaderProgram* GlShaderBackend::program(ProgramHandle handle) const {
  auto it = programs_.find(handle);
  return it == programs_.end() ? nullptr : it->second.get();
}

void GlShaderBackend::abandonAll() {
  for (auto& [handle, program] : programs_) program->abandon();
}

}  // namespace platform::desktop
