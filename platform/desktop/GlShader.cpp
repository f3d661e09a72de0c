/*
 * Compiles pairs of GLSL sources into programs for either GL flavour. build puts a version prelude
 * in front of each stage, compiles both, fixes the attribute locations and links; only a linked
 * program is wrapped in an object, which then owns the GL name. On a failure the GL objects made
 * so far are deleted and null is returned. Uniform locations are looked up later by name and
 * cached in the object, as they hold for that one linked program.
 */
#include "platform/desktop/GlShader.h"

#include "platform/render/ShaderProgram.h"

#include <vector>

namespace platform::desktop {
namespace {

// GLSL wants #version ahead of everything but comments and white space, so the sources passed in
// must not bring their own.
const char* const kEsPrelude = "#version 100\n";
const char* const kDesktopPrelude = "#version 120\n#define lowp\n#define mediump\n#define highp\n";

// The driver's log of a shader or a program: `getValue` and `getLog` are the calls
// for its kind.
template <class GetValue, class GetLog>
std::string infoLog(GLuint id, GetValue getValue, GetLog getLog) {
  GLint length = 0;
  getValue(id, GL_INFO_LOG_LENGTH, &length);
  // The reported length includes the closing zero. At least one zeroed byte is reserved, so a
  // missing log reads as an empty string.
  std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
  getLog(id, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}

GLuint compile(GLenum stage, const std::string& source, bool glEs, std::string* log) {
  const GLuint shader = gl::createShader(stage);
  const char* parts[] = {glEs ? kEsPrelude : kDesktopPrelude, source.c_str()};
  // GL joins the two parts in order; the null lengths mean that each part ends at its zero byte.
  gl::shaderSource(shader, 2, parts, nullptr);
  gl::compileShader(shader);
  GLint ok = 0;
  gl::getShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  if (log) {
    *log = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") +
           infoLog(shader, gl::getShaderiv, gl::getShaderInfoLog);
  }
  gl::deleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<GlShaderProgram> GlShaderProgram::build(const std::string& vertexSource,
                                                        const std::string& fragmentSource, bool glEs,
                                                        std::string* log) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, glEs, log);
  if (!vs) return nullptr;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, glEs, log);
  if (!fs) {
    gl::deleteShader(vs);
    return nullptr;
  }
  const GLuint program = gl::createProgram();
  gl::attachShader(program, vs);
  gl::attachShader(program, fs);
  // Attribute locations take effect at link time, so they are bound before it. Fixed numbers let
  // drawBatch use one vertex layout for the default and the custom programs.
  gl::bindAttribLocation(program, kAttribPosition, "a_position");
  gl::bindAttribLocation(program, kAttribColor, "a_color");
  gl::bindAttribLocation(program, kAttribTexCoord, "a_texCoord");
  gl::linkProgram(program);
  gl::deleteShader(vs);  // stays alive while attached
  gl::deleteShader(fs);
  GLint ok = 0;
  gl::getProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    if (log) *log = "link: " + infoLog(program, gl::getProgramiv, gl::getProgramInfoLog);
    gl::deleteProgram(program);
    return nullptr;
  }
  std::unique_ptr<GlShaderProgram> self(new GlShaderProgram());
  self->id_ = program;
  // A uniform the linked program does not use gives -1, and drawBatch then skips setting it.
  self->mvp_ = gl::getUniformLocation(program, "u_MVPMatrix");
  self->texture_ = gl::getUniformLocation(program, "u_texture");
  return self;
}

GlShaderProgram::~GlShaderProgram() {
  if (id_ && gl::isLoaded()) gl::deleteProgram(id_);
}

// Misses are stored as -1 too, so an absent name costs a single GL query. After abandon() a new
// name is also stored as -1, so an abandoned object cannot serve a new context.
GLint GlShaderProgram::uniformLocation(const std::string& name) const {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint location = id_ ? gl::getUniformLocation(id_, name.c_str()) : -1;
  uniforms_.emplace(name, location);
  return location;
}

namespace shaders {

const char* const kPositionTextureColorVert = kPositionTextureColorVertexShader;

// Textures hold premultiplied colour; the vertex colour is premultiplied too.
const char* const kPositionTextureColorFrag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

const char* const kPositionColorFrag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
  gl_FragColor = v_fragmentColor;
}
)";

// Only the texture's alpha counts, and it scales all four channels to keep the result
// premultiplied: colour (0.5, 0, 0, 0.5) at alpha 0.5 gives (0.25, 0, 0, 0.25).
const char* const kAlphaTextureColorFrag = R"(
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord).a;
}
)";

}  // namespace shaders
}  // namespace platform::desktop
