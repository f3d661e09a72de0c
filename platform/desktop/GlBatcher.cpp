/*
 * Gathers quads and meshes in CPU arrays and turns each run with an equal key into one indexed GL
 * draw. begin() sets the projection and makes missing GL objects, addQuads() and addMesh() append
 * through ensureRoom(), and flush() binds state, uploads and draws. A key change or a full batch
 * flushes by itself, but the last batch is drawn only when the caller calls flush().
 */
#include "platform/desktop/GlBatcher.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/desktop/GlShader.h"

namespace platform::desktop {
namespace {

constexpr std::size_t kMaxVertices = 65536;  // 16-bit indices

}  // namespace

GlBatcher::GlBatcher() {
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

GlBatcher::~GlBatcher() {
  // Without loaded entry points the calls below would go through null pointers.
  if (!gl::isLoaded()) return;
  if (vertexBuffer_) gl::deleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) gl::deleteBuffers(1, &indexBuffer_);
  if (whiteTexture_) gl::deleteTextures(1, &whiteTexture_);
}

void GlBatcher::abandon() {
  // Zero names make begin() create new objects, and keep the destructor from deleting
  // same-numbered objects of a newer context.
  vertexBuffer_ = indexBuffer_ = whiteTexture_ = 0;
  vertices_.clear();
  indices_.clear();
  hasCurrent_ = false;
}

void GlBatcher::begin(const Mat4& projection) {
  vertices_.clear();
  indices_.clear();
  hasCurrent_ = false;
  projection_ = projection;
  if (!vertexBuffer_) gl::genBuffers(1, &vertexBuffer_);
  if (!indexBuffer_) gl::genBuffers(1, &indexBuffer_);
  if (!whiteTexture_) {
    // Untextured draws sample one white texel, so every program can keep its sampler.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    gl::genTextures(1, &whiteTexture_);
    gl::bindTexture(GL_TEXTURE_2D, whiteTexture_);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  }
  gl::enable(GL_BLEND);
  gl::disable(GL_DEPTH_TEST);
  gl::disable(GL_CULL_FACE);
}

void GlBatcher::ensureRoom(const GlDrawKey& key, std::size_t vertexCount) {
  // With 65,532 vertices pending, one more quad makes 65,536 and still fits; two would flush
  // first. The flush has to come before the new key is stored, since bindState() reads current_.
  if (hasCurrent_ && (!(key == current_) || vertices_.size() + vertexCount > kMaxVertices)) flush();
  if (!hasCurrent_) {
    current_ = key;
    hasCurrent_ = true;
  }
  ++stats_.batchedDraws;
}

void GlBatcher::addQuads(const GlDrawKey& key, const GlVertex* vertices, std::size_t count) {
  if (count == 0 || !key.program) return;
  ensureRoom(key, count * 4);
  for (std::size_t q = 0; q < count; ++q) {
    const auto base = static_cast<std::uint16_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices + q * 4, vertices + q * 4 + 4);
    // Two triangles sharing the edge from bottom-right to top-left: with base 8 the indices are 8,
    // 9, 10 and 10, 9, 11.
    const std::uint16_t quad[6] = {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2),
                                   static_cast<std::uint16_t>(base + 2), static_cast<std::uint16_t>(base + 1),
                                   static_cast<std::uint16_t>(base + 3)};
    indices_.insert(indices_.end(), quad, quad + 6);
  }
}

void GlBatcher::addMesh(const GlDrawKey& key, const GlVertex* vertices, std::size_t vertexCount,
                        const std::uint16_t* indices, std::size_t indexCount) {
  if (vertexCount == 0 || indexCount == 0 || !key.program || vertexCount > kMaxVertices) return;
  ensureRoom(key, vertexCount);
  const auto base = static_cast<std::uint16_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  // Mesh indices count from the mesh's own first vertex, so they are shifted to its place in the
  // batch: with base 8, index 2 becomes 10.
  for (std::size_t i = 0; i < indexCount; ++i) indices_.push_back(static_cast<std::uint16_t>(base + indices[i]));
}

void GlBatcher::bindState() {
  const GlShaderProgram& program = *current_.program;
  gl::useProgram(program.id());
  // A negative location means the program has no such active uniform.
  if (program.mvpLocation() >= 0) gl::uniformMatrix4fv(program.mvpLocation(), 1, GL_FALSE, glm::value_ptr(projection_));
  if (program.textureLocation() >= 0) gl::uniform1i(program.textureLocation(), 0);
  gl::activeTexture(GL_TEXTURE0);
  gl::bindTexture(GL_TEXTURE_2D, current_.texture ? current_.texture : whiteTexture_);
  gl::blendFunc(current_.blend.src, current_.blend.dst);
  // The key stores only a pointer, so the applier has to stay alive until the flush. It runs after
  // useProgram(), because uniform calls act on the program in use.
  if (current_.applyUniforms && *current_.applyUniforms) (*current_.applyUniforms)(program);
}

void GlBatcher::flush() {
  if (!hasCurrent_ || indices_.empty()) {
    hasCurrent_ = false;
    vertices_.clear();
    indices_.clear();
    return;
  }
  bindState();
  gl::bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Orphan then fill, so the driver need not wait for the previous batch.
  gl::bufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlVertex)), nullptr, GL_STREAM_DRAW);
  gl::bufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlVertex)), vertices_.data());
  gl::bindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  gl::bufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
  gl::enableVertexAttribArray(kAttribPosition);
  gl::enableVertexAttribArray(kAttribColor);
  gl::enableVertexAttribArray(kAttribTexCoord);
  const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
  gl::vertexAttribPointer(kAttribPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
  // Offset 12 skips three position floats, and 16 also skips the four colour bytes. GL_TRUE scales
  // a byte of 255 to 1.0 in the shader.
  gl::vertexAttribPointer(kAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(12));
  gl::vertexAttribPointer(kAttribTexCoord, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(16));
  // The null pointer is an offset of zero into the bound index buffer.
  gl::drawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
  ++stats_.drawCalls;
  stats_.vertices += static_cast<int>(vertices_.size());
  vertices_.clear();
  indices_.clear();
  hasCurrent_ = false;
}

}  // namespace platform::desktop
