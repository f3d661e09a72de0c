/*
 * Turns batches of quads into indexed OpenGL draw calls. A frame starts in onBeginFrame, which
 * clears the window and stores the projection and viewport. onBindTarget replaces both when
 * drawing moves to another framebuffer, drawBatch draws with the projection, and onSetClip
 * computes its scissor box from the two, so a clip has to be set after the target it applies to.
 * Textures and custom programs are found by handle in two shared backends. The GL work needs a
 * current context, and after a context loss abandonContext must run before recreateContext, so
 * that old names are dropped and not deleted in the new context.
 */
#include "platform/desktop/GlRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture2D.h"

namespace platform::desktop {
namespace {

// Quads per draw call; 16-bit indices reach 65536 vertices.
constexpr std::size_t kMaxQuadsPerDraw = 16384;

// drawBatch uses this size as the stride and the byte offsets 0, 12 and 16: three floats take 12
// bytes, the colour 4 and the texture coordinates 8, which makes 24. Only the size is checked, so
// members swapped within Vertex would still compile and be read from the wrong offsets.
static_assert(sizeof(Vertex) == 24, "the vertex layout below assumes x,y,z floats, 4 colour bytes, u,v floats");

// Two triangles share the edge between corners 1 and 2: quad 1 starts at vertex 4 and gives 4, 5,
// 6 and 6, 5, 7. A Quad must therefore store its corners so that 1 and 2 lie on a diagonal. The
// last quad, 16383, starts at vertex 65532 and ends at 65535, the highest value a 16-bit index can
// hold.
std::vector<std::uint16_t> quadIndices() {
  std::vector<std::uint16_t> indices(kMaxQuadsPerDraw * 6);
  for (std::size_t q = 0; q < kMaxQuadsPerDraw; ++q) {
    const auto base = static_cast<std::uint16_t>(q * 4);
    const std::uint16_t quad[6] = {base,
                                   static_cast<std::uint16_t>(base + 1),
                                   static_cast<std::uint16_t>(base + 2),
                                   static_cast<std::uint16_t>(base + 2),
                                   static_cast<std::uint16_t>(base + 1),
                                   static_cast<std::uint16_t>(base + 3)};
    std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  return indices;
}

}  // namespace

GlRenderer::GlRenderer(std::shared_ptr<GlTextureBackend> textures, std::shared_ptr<GlShaderBackend> shaders, bool glEs)
    : textures_(std::move(textures)), shaders_(std::move(shaders)), glEs_(glEs) {
  createDeviceObjects();
}

GlRenderer::~GlRenderer() {
  // Names that abandonContext set to 0 are skipped below, so a renderer destroyed after a context
  // loss deletes nothing.
  if (!gl::isLoaded()) return;
  if (vertexBuffer_) gl::deleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) gl::deleteBuffers(1, &indexBuffer_);
  if (whiteTexture_) gl::deleteTextures(1, &whiteTexture_);
}

// Called by the constructor and again by recreateContext. It overwrites the buffer and texture
// names without deleting the old ones, so these must be 0 or belong to a lost context. A program
// that fails to build is logged and stays null, and drawBatch then skips the batches that have no
// other program.
void GlRenderer::createDeviceObjects() {
  std::string log;
  textured_ =
      GlShaderProgram::build(shaders::kPositionTextureColorVert, shaders::kPositionTextureColorFrag, glEs_, &log);
  if (!textured_) logPrint(LogPriority::Error, kLogTag, "renderer: default program: %s", log.c_str());
  untextured_ = GlShaderProgram::build(shaders::kPositionTextureColorVert, shaders::kPositionColorFrag, glEs_, &log);
  if (!untextured_) logPrint(LogPriority::Error, kLogTag, "renderer: colour program: %s", log.c_str());

  gl::genBuffers(1, &vertexBuffer_);
  gl::genBuffers(1, &indexBuffer_);
  const auto indices = quadIndices();
  gl::bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl::bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);

  // Programs of the engine's program states may sample a texture on untextured quads.
  const std::uint8_t white[4] = {255, 255, 255, 255};
  gl::genTextures(1, &whiteTexture_);
  gl::bindTexture(GL_TEXTURE_2D, whiteTexture_);
  // The default minification filter expects mipmaps. With level 0 alone the texture would be
  // incomplete and would not sample as white, so a filter without mipmaps is set.
  gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
}

void GlRenderer::setWindowPixelSize(int width, int height) {
  windowWidth_ = width;
  windowHeight_ = height;
}

void GlRenderer::onBeginFrame(const FrameParams& params) {
  gl::bindFramebuffer(GL_FRAMEBUFFER, 0);
  // Clear the whole drawable (the bars of a letter-boxed view too), then draw in the viewport.
  if (windowWidth_ > 0 && windowHeight_ > 0) gl::viewport(0, 0, windowWidth_, windowHeight_);
  gl::clearColor(params.clearColor.r, params.clearColor.g, params.clearColor.b, params.clearColor.a);
  gl::clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  const Rect& v = params.viewport;
  if (v.size.width > 0 && v.size.height > 0)
    gl::viewport(static_cast<GLint>(v.origin.x), static_cast<GLint>(v.origin.y), static_cast<GLsizei>(v.size.width),
                 static_cast<GLsizei>(v.size.height));
  // onSetClip maps world corners through these two values, so they have to follow each change of
  // framebuffer.
  viewport_ = v;
  projection_ = params.projection;
  gl::disable(GL_SCISSOR_TEST);
  // Without a depth test, later batches cover earlier ones. Without culling, a quad mirrored by a
  // negative scale stays visible.
  gl::disable(GL_DEPTH_TEST);
  gl::disable(GL_CULL_FACE);
  gl::enable(GL_BLEND);
}

// A null target means the window, with the viewport of the current frame. A texture that has no
// framebuffer also ends up there, after a warning, and the given projection is used in both cases.
void GlRenderer::onBindTarget(Texture2D* target, const Mat4& projection, std::optional<Color4F> clear) {
  projection_ = projection;
  GlRenderTarget* rt = target ? textures_->renderTarget(target->getHandle()) : nullptr;
  if (rt) {
    gl::bindFramebuffer(GL_FRAMEBUFFER, rt->framebuffer());
    gl::viewport(0, 0, rt->width(), rt->height());
    viewport_ = Rect(0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height()));
  } else {
    if (target)
      logPrint(LogPriority::Warn, kLogTag, "renderer: texture %s is not a render target", target->getPath().c_str());
    gl::bindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect& v = getFrameParams().viewport;
    if (v.size.width > 0 && v.size.height > 0)
      gl::viewport(static_cast<GLint>(v.origin.x), static_cast<GLint>(v.origin.y), static_cast<GLsizei>(v.size.width),
                   static_cast<GLsizei>(v.size.height));
    viewport_ = v;
  }
  if (clear) {
    gl::clearColor(clear->r, clear->g, clear->b, clear->a);
    gl::clear(GL_COLOR_BUFFER_BIT);
  }
}

// The callbacks run before the values are read, so what they set reaches this draw. glUniform
// calls act on the program in use, so `program` must already be current.
void GlRenderer::uploadUniforms(ProgramState& state, const GlShaderProgram& program) {
  state.applyCallbacks();
  for (const auto& [name, value] : state.getUniforms()) {
    const GLint location = program.uniformLocation(name);
    if (location < 0) continue;
    std::visit(
        [location](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The branch is chosen at compile time for each type the variant can hold. The last one
          // takes whatever is left as a 4x4 float matrix, so a type added to the variant needs its
          // own branch before it.
          if constexpr (std::is_same_v<T, int>)
            gl::uniform1i(location, v);
          else if constexpr (std::is_same_v<T, float>)
            gl::uniform1f(location, v);
          else if constexpr (std::is_same_v<T, Vec2>) {
            const GLfloat xy[2] = {v.x, v.y};
            gl::uniform2fv(location, 1, xy);
          } else if constexpr (std::is_same_v<T, glm::vec3>)
            gl::uniform3fv(location, 1, glm::value_ptr(v));
          else if constexpr (std::is_same_v<T, glm::vec4>)
            gl::uniform4fv(location, 1, glm::value_ptr(v));
          else
            gl::uniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(v));
        },
        value);
  }
}

void GlRenderer::drawBatch(const DrawBatch& batch) {
  if (batch.quadCount == 0) return;
  // The default program depends on whether the batch has a texture. A program state replaces it
  // only if its program links and the shader backend knows the handle; otherwise the batch is
  // still drawn, with the default.
  const GlShaderProgram* program = batch.texture ? textured_.get() : untextured_.get();
  if (batch.programState && batch.programState->getProgram()) {
    ShaderProgram* source = batch.programState->getProgram();
    if (source->isLinked() || source->link()) {
      if (const GlShaderProgram* custom = shaders_->program(source->getHandle())) program = custom;
    }
  }
  if (!program || !program->id()) return;

  gl::useProgram(program->id());
  if (program->mvpLocation() >= 0)
    gl::uniformMatrix4fv(program->mvpLocation(), 1, GL_FALSE, glm::value_ptr(projection_));
  if (program->textureLocation() >= 0) gl::uniform1i(program->textureLocation(), 0);
  // Comes after the two built-in uniforms, so a program state that holds a value named u_MVPMatrix
  // or u_texture overrides the one set above.
  if (batch.programState) uploadUniforms(*batch.programState, *program);

  // White is neutral here: a shader that multiplies by the sample gets the vertex colour
  // unchanged.
  GLuint texture = whiteTexture_;
  // A texture made by another backend (headless, before the window existed) has no GL name here.
  if (batch.texture && batch.texture->getBackend() == textures_.get()) {
    // The filter comes before the name. For a deferred texture this call only records the choice,
    // and glName then uploads the pixels with that filter.
    textures_->applyFilter(batch.texture->getHandle(), batch.texture->isAntiAliased());
    if (const GLuint name = textures_->glName(batch.texture->getHandle())) texture = name;
  }
  gl::activeTexture(GL_TEXTURE0);
  // Bound only now, because applyFilter and glName can both bind a texture themselves.
  gl::bindTexture(GL_TEXTURE_2D, texture);
  if (batch.blend == BlendFunc::DISABLE) {
    gl::disable(GL_BLEND);
  } else {
    gl::enable(GL_BLEND);
    // The blend factors are cast unchanged, so BlendFunc has to hold GL's own enum values.
    gl::blendFunc(static_cast<GLenum>(batch.blend.src), static_cast<GLenum>(batch.blend.dst));
  }

  gl::bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  gl::bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl::enableVertexAttribArray(kAttribPosition);
  gl::enableVertexAttribArray(kAttribColor);
  gl::enableVertexAttribArray(kAttribTexCoord);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  // A batch above the index limit is cut up: 40000 quads become draws of 16384, 16384 and 7232.
  // Each piece is written to the start of the vertex buffer, so the same indices, counted from 0,
  // fit it.
  for (std::size_t first = 0; first < batch.quadCount; first += kMaxQuadsPerDraw) {
    const std::size_t count = std::min(kMaxQuadsPerDraw, batch.quadCount - first);
    const auto bytes = static_cast<GLsizeiptr>(count * sizeof(Quad));
    // Orphan, then fill: the driver need not wait for the previous draw's data.
    gl::bufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    gl::bufferSubData(GL_ARRAY_BUFFER, 0, bytes, batch.quads + first);
    gl::vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    // GL_TRUE scales the bytes to the range 0 to 1, so 255 reaches the shader as 1.0. The last
    // argument is a byte offset into the bound vertex buffer, which is why that buffer must be
    // bound first.
    gl::vertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(12));
    gl::vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(16));
    gl::drawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
  }
}

// No rectangle turns clipping off, while an empty one gives a box of zero size that lets nothing
// through. The box is computed once from the current projection and viewport and does not follow
// later changes to them.
void GlRenderer::onSetClip(std::optional<Rect> worldRect) {
  if (!worldRect) {
    gl::disable(GL_SCISSOR_TEST);
    return;
  }
  // Corners to normalised device coordinates, then to the viewport's pixels.
  auto toPixels = [this](float x, float y) {
    // For a viewport at x 100 and 800 wide, a corner at normalised x -0.5 lands on 100 + 0.25 *
    // 800 = 300.
    const glm::vec4 clip = projection_ * glm::vec4(x, y, 0.0f, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    return Vec2{viewport_.origin.x + (clip.x / w + 1.0f) * 0.5f * viewport_.size.width,
                viewport_.origin.y + (clip.y / w + 1.0f) * 0.5f * viewport_.size.height};
  };
  const Vec2 a = toPixels(worldRect->getMinX(), worldRect->getMinY());
  const Vec2 b = toPixels(worldRect->getMaxX(), worldRect->getMaxY());
  // The projection may flip an axis, so the corners are sorted again in pixels. Edges are rounded,
  // not sizes: 10.4 and 20.6 become 10 and 21, a width of 11. Two clips that share an edge thus
  // round it to the same pixel and leave no gap between them.
  const float left = std::floor(std::min(a.x, b.x) + 0.5f);
  const float bottom = std::floor(std::min(a.y, b.y) + 0.5f);
  const float right = std::floor(std::max(a.x, b.x) + 0.5f);
  const float top = std::floor(std::max(a.y, b.y) + 0.5f);
  gl::enable(GL_SCISSOR_TEST);
  gl::scissor(static_cast<GLint>(left), static_cast<GLint>(bottom), static_cast<GLsizei>(std::max(0.0f, right - left)),
              static_cast<GLsizei>(std::max(0.0f, top - bottom)));
}

void GlRenderer::onEndFrame() {
  // glClear obeys the scissor box. A clip left on would limit the next frame's clear, which runs
  // before onBeginFrame switches the test off.
  gl::disable(GL_SCISSOR_TEST);
  gl::bindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The framebuffer bound on entry is bound again afterwards, so a read between two draws does not
// redirect the second. The result is false for a texture without a framebuffer and for an empty
// size, such as a window whose size was never set; `out` is then left as it was.
bool GlRenderer::readPixels(Texture2D* target, Image& out) {
  GLint previous = 0;
  gl::getIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  RgbaPixels pixels;
  if (target) {
    GlRenderTarget* rt = textures_->renderTarget(target->getHandle());
    if (!rt) return false;
    gl::bindFramebuffer(GL_FRAMEBUFFER, rt->framebuffer());
    pixels = readFramebufferPixels(0, 0, rt->width(), rt->height());
  } else {
    gl::bindFramebuffer(GL_FRAMEBUFFER, 0);
    pixels = readFramebufferPixels(0, 0, windowWidth_, windowHeight_);
  }
  gl::bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (pixels.empty()) return false;
  out.width = pixels.width;
  out.height = pixels.height;
  out.premultipliedAlpha = true;
  out.rgba = std::move(pixels.pixels);
  return true;
}

// With the names at 0, later destructors skip their delete calls. The same numbers could name live
// objects in the next context.
void GlRenderer::abandonContext() {
  if (textured_) textured_->abandon();
  if (untextured_) untextured_->abandon();
  vertexBuffer_ = indexBuffer_ = whiteTexture_ = 0;
  textures_->abandonAll();
  shaders_->abandonAll();
}

// The shader backend learns the GL flavour before the cache reloads, because the flag selects the
// prelude for each build. The reload goes last, when buffers, default programs and textures exist
// again.
void GlRenderer::recreateContext(bool glEs) {
  glEs_ = glEs;
  shaders_->setGlEs(glEs);
  createDeviceObjects();
  textures_->recreateAll();
  ShaderCache::getInstance().reloadAll();
}

}  // namespace platform::desktop
