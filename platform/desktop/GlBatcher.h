#pragma once
// Collects vertices of consecutive draws that share texture, program, program state and
// blend function, and issues one indexed draw per run. Callers submit in final draw
// order (already sorted by global z); a change of any key ends the batch.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/desktop/GlApi.h"

namespace platform::desktop {

class GlShaderProgram;

struct GlVertex {
  float x = 0, y = 0, z = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;  // premultiplied
  float u = 0, v = 0;
};
static_assert(sizeof(GlVertex) == 24);

struct GlBlend {
  GLenum src = GL_ONE;
  GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
  bool operator==(const GlBlend&) const = default;
};

// Uploads a draw's own uniforms (those of a program state) just before its batch draws.
using UniformApplier = std::function<void(const GlShaderProgram&)>;

struct GlDrawKey {
  GLuint texture = 0;                       // 0: untextured
  const GlShaderProgram* program = nullptr;
  GlBlend blend;
  const void* uniformOwner = nullptr;       // identity of the program state; batches never merge across two
  const UniformApplier* applyUniforms = nullptr;
  bool operator==(const GlDrawKey& o) const {
    return texture == o.texture && program == o.program && blend == o.blend && uniformOwner == o.uniformOwner;
  }
};

struct GlBatchStats {
  int drawCalls = 0;
  int vertices = 0;
  int batchedDraws = 0;  // draws submitted
};

class GlBatcher {
 public:
  GlBatcher();
  ~GlBatcher();
  GlBatcher(const GlBatcher&) = delete;
  GlBatcher& operator=(const GlBatcher&) = delete;

  // Starts drawing with this projection; the target framebuffer must be bound already.
  void begin(const Mat4& projection);
  // `count` quads of 4 vertices each, in the order bottom-left, bottom-right, top-left, top-right.
  void addQuads(const GlDrawKey& key, const GlVertex* vertices, std::size_t count);
  // A triangle mesh (indices into `vertices`).
  void addMesh(const GlDrawKey& key, const GlVertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
               std::size_t indexCount);
  // Draws what is pending; the next draw starts a new batch.
  void flush();
  const GlBatchStats& stats() const { return stats_; }
  void resetStats() { stats_ = {}; }
  // Drops GL objects without deleting them (the context is gone); they are made again on demand.
  void abandon();

 private:
  void ensureRoom(const GlDrawKey& key, std::size_t vertexCount);
  void bindState();

  std::vector<GlVertex> vertices_;
  std::vector<std::uint16_t> indices_;
  GlDrawKey current_;
  bool hasCurrent_ = false;
  Mat4 projection_{1.0f};
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint whiteTexture_ = 0;
  GlBatchStats stats_;
};

}  // namespace platform::desktop
