#pragma once
// Compiling and linking GLSL ES 1.00 programs. The same sources serve an ES 2.0 context
// and a desktop GL 2.1 one: for desktop GL a prelude maps the ES precision words away.
// Precision statements in sources are to be guarded by "#ifdef GL_ES".
//
// Attribute names the renderer binds: "a_position" (location 0), "a_color" (1),
// "a_texCoord" (2). Uniforms it sets: "u_MVPMatrix" (mat4, the projection) and
// "u_texture" (sampler2D, unit 0).

#include <map>
#include <memory>
#include <string>

#include "platform/desktop/GlApi.h"

namespace platform::desktop {

enum VertexAttrib : GLuint { kAttribPosition = 0, kAttribColor = 1, kAttribTexCoord = 2 };

class GlShaderProgram {
 public:
  // Compiles and links; null with the driver's log in `log` on failure.
  static std::unique_ptr<GlShaderProgram> build(const std::string& vertexSource, const std::string& fragmentSource,
                                                bool glEs, std::string* log = nullptr);
  ~GlShaderProgram();
  GlShaderProgram(const GlShaderProgram&) = delete;
  GlShaderProgram& operator=(const GlShaderProgram&) = delete;

  GLuint id() const { return id_; }
  // -1 for a name the program does not use; looked up once per name.
  GLint uniformLocation(const std::string& name) const;
  GLint mvpLocation() const { return mvp_; }
  GLint textureLocation() const { return texture_; }
  // Forgets the GL object without deleting it (the context that owned it is gone).
  void abandon() { id_ = 0; }

 private:
  GlShaderProgram() = default;
  GLuint id_ = 0;
  GLint mvp_ = -1;
  GLint texture_ = -1;
  mutable std::map<std::string, GLint> uniforms_;
};

// The shaders every frame uses.
namespace shaders {
extern const char* const kPositionTextureColorVert;  // textured, vertex colour (premultiplied)
extern const char* const kPositionTextureColorFrag;
extern const char* const kPositionColorFrag;  // untextured: colour layers
extern const char* const kAlphaTextureColorFrag;  // alpha-only textures (glyph masks)
}  // namespace shaders

}  // namespace platform::desktop
