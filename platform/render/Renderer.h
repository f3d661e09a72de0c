#pragma once
// The renderer the scene graph submits to.
//
// A frame is: beginFrame(params), then any number of quad commands (and custom
// commands), then endFrame(). Each quad command carries its vertices already
// transformed to world coordinates (design points), their colours ready for the
// command's blend function (premultiplied by alpha when the texture is), the texture
// (null: untextured colour quads), the program state (null: the backend's default
// program for textured or colour quads) and a global z. At the end of the frame (and
// whenever a render target is pushed or popped) the queue is ordered by global z,
// keeping submission order within equal z, and consecutive commands with the same
// texture, program state and blend function are merged into one batch, which the
// backend draws with a single draw call. This base class does the ordering, batching
// and counting; backends (NullRenderer, the desktop GL renderer) only draw batches.
//
// Quad vertex order: bottom-left, bottom-right, top-left, top-right; each quad is the
// two triangles (0, 1, 2) and (2, 1, 3).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/render/Image.h"

namespace platform {

class Texture2D;
class ProgramState;

// Raised through the event dispatcher when the graphics context was made again and
// every texture and program had to be rebuilt.
inline constexpr const char* kEventRendererRecreated = "event_renderer_recreated";

struct Vertex {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  Color4B color;
  float u = 0.0f, v = 0.0f;
};

struct Quad {
  Vertex bl, br, tl, tr;
};

// Blend factors carry the GL ES 2 enum values so backends can pass them straight on.
enum class BlendFactor : std::uint32_t {
  Zero = 0,
  One = 1,
  SrcColor = 0x0300,
  OneMinusSrcColor = 0x0301,
  SrcAlpha = 0x0302,
  OneMinusSrcAlpha = 0x0303,
  DstAlpha = 0x0304,
  OneMinusDstAlpha = 0x0305,
  DstColor = 0x0306,
  OneMinusDstColor = 0x0307,
};

struct BlendFunc {
  BlendFactor src = BlendFactor::One;
  BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
  bool operator==(const BlendFunc&) const = default;

  static const BlendFunc ALPHA_PREMULTIPLIED;
  static const BlendFunc ALPHA_NON_PREMULTIPLIED;
  static const BlendFunc ADDITIVE;
  static const BlendFunc DISABLE;
};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::One, BlendFactor::Zero};

struct QuadCommand {
  float globalZ = 0.0f;
  Texture2D* texture = nullptr;
  ProgramState* programState = nullptr;
  BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
  const Quad* quads = nullptr;  // copied at submit: the caller may reuse its buffer
  std::size_t quadCount = 0;
};

// What the backend draws with one draw call.
struct DrawBatch {
  Texture2D* texture = nullptr;
  ProgramState* programState = nullptr;
  BlendFunc blend;
  const Quad* quads = nullptr;
  std::size_t quadCount = 0;
  std::optional<Rect> clip;  // the clip in force (world coordinates), as onSetClip last said
};

struct FrameParams {
  Mat4 projection{1.0f};  // world (design points) to clip space
  Rect viewport;  // in frame pixels, origin bottom-left
  Color4F clearColor{0.0f, 0.0f, 0.0f, 1.0f};
};

struct RenderStats {
  std::size_t commands = 0;  // quad commands submitted
  std::size_t quads = 0;
  std::size_t drawCalls = 0;  // batches drawn
  std::size_t customCommands = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  void beginFrame(const FrameParams& params);
  void submit(const QuadCommand& command);
  // Runs `draw` in global-z order with the quads around it (for anything that is not
  // a batch of quads: stencil, scissor, backend-specific drawing).
  void submitCustom(float globalZ, std::function<void(Renderer&)> draw);
  void endFrame();
  bool isInFrame() const { return inFrame_; }

  // Draws everything submitted until the matching pop into `target` (a texture made by
  // TextureCache::createRenderTarget) with the given projection; `clear` empties it
  // first. Pending quads are drawn before the switch, so order is kept.
  void pushRenderTarget(Texture2D* target, const Mat4& projection, std::optional<Color4F> clear);
  void popRenderTarget();

  // Limits drawing to a rectangle of world coordinates (design points) until the
  // matching pop; nested clips intersect. Pending quads are drawn first.
  void pushClip(const Rect& worldRect);
  void popClip();
  const std::vector<Rect>& getClipStack() const { return clips_; }

  // Reads back the pixels of a render target (null: the window) into an image, top row
  // first. The null renderer has no pixels and answers false.
  virtual bool readPixels(Texture2D* target, Image& out) { return false; }

  // Counts of the last completed frame, and of the frame being built.
  const RenderStats& getLastFrameStats() const { return lastFrame_; }
  const RenderStats& getCurrentStats() const { return current_; }
  const FrameParams& getFrameParams() const { return params_; }

 protected:
  virtual void onBeginFrame(const FrameParams& params) = 0;
  // Switches drawing to `target` (null: the window) with its projection.
  virtual void onBindTarget(Texture2D* target, const Mat4& projection, std::optional<Color4F> clear) = 0;
  virtual void drawBatch(const DrawBatch& batch) = 0;
  // The clip rectangle for the batches that follow (world coordinates); none: no clip.
  virtual void onSetClip(std::optional<Rect> worldRect) {}
  virtual void onEndFrame() = 0;

 private:
  struct Entry {
    float globalZ;
    std::uint32_t order;
    bool custom;
    std::size_t index;  // into commands_ or customs_
  };
  struct Stored {
    Texture2D* texture;
    ProgramState* programState;
    BlendFunc blend;
    std::size_t firstQuad;
    std::size_t quadCount;
  };
  struct Target {
    Texture2D* texture;
    Mat4 projection;
  };

  void flush();

  FrameParams params_;
  bool inFrame_ = false;
  std::vector<Entry> entries_;
  std::vector<Stored> commands_;
  std::vector<std::function<void(Renderer&)>> customs_;
  std::vector<Quad> quads_;
  std::vector<Quad> sortedQuads_;
  std::vector<Target> targets_;
  std::vector<Rect> clips_;
  RenderStats current_;
  RenderStats lastFrame_;
};

// Draws nothing; counts what it would draw. With recording on it also keeps a copy of
// the last frame's batches (texture, program state, blend, quads, clip) for tests to
// inspect.
class NullRenderer : public Renderer {
 public:
  struct RecordedBatch {
    Texture2D* texture;
    ProgramState* programState;
    BlendFunc blend;
    std::vector<Quad> quads;
    std::optional<Rect> clip;  // drawing is limited to this world rectangle
  };

  void setRecording(bool on) { recording_ = on; }
  const std::vector<RecordedBatch>& getRecordedBatches() const { return lastRecorded_; }
  std::size_t getFramesDrawn() const { return frames_; }
  std::size_t getTargetSwitches() const { return targetSwitches_; }

 protected:
  void onBeginFrame(const FrameParams& params) override;
  void onBindTarget(Texture2D* target, const Mat4& projection, std::optional<Color4F> clear) override;
  void drawBatch(const DrawBatch& batch) override;
  void onEndFrame() override;

 private:
  bool recording_ = false;
  std::vector<RecordedBatch> recorded_;
  std::vector<RecordedBatch> lastRecorded_;
  std::size_t frames_ = 0;
  std::size_t targetSwitches_ = 0;
};

}  // namespace platform
