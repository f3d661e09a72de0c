#pragma once
// The renderer on an OpenGL ES 2.0 (or desktop GL 2.1) context. The base Renderer
// orders commands by global z and merges them into batches (same texture, program
// state and blend); this draws each batch with one indexed draw call from a streamed
// vertex buffer, with premultiplied-alpha blending by default.

#include <memory>

#include "platform/desktop/GlShader.h"
#include "platform/desktop/GlShaderBackend.h"
#include "platform/desktop/GlTextureBackend.h"
#include "platform/render/Renderer.h"

namespace platform::desktop {

class GlRenderer final : public Renderer {
 public:
  // Builds the default programs on the current context.
  GlRenderer(std::shared_ptr<GlTextureBackend> textures, std::shared_ptr<GlShaderBackend> shaders, bool glEs);
  ~GlRenderer() override;

  // The window's drawable in pixels; the whole of it is cleared each frame.
  void setWindowPixelSize(int width, int height);
  bool readPixels(Texture2D* target, Image& out) override;

  // The context is gone: forget every GL object (textures, programs, buffers).
  void abandonContext();
  // On a new context: rebuild buffers, default programs, every texture and every cached
  // program, then raise "event_renderer_recreated".
  void recreateContext(bool glEs);

 protected:
  void onBeginFrame(const FrameParams& params) override;
  void onBindTarget(Texture2D* target, const Mat4& projection, std::optional<Color4F> clear) override;
  void drawBatch(const DrawBatch& batch) override;
  // A scissor rectangle: the world rectangle through the projection into the viewport.
  void onSetClip(std::optional<Rect> worldRect) override;
  void onEndFrame() override;

 private:
  void createDeviceObjects();
  void uploadUniforms(ProgramState& state, const GlShaderProgram& program);

  std::shared_ptr<GlTextureBackend> textures_;
  std::shared_ptr<GlShaderBackend> shaders_;
  bool glEs_;
  std::unique_ptr<GlShaderProgram> textured_;
  std::unique_ptr<GlShaderProgram> untextured_;
  GLuint vertexBuffer_ = 0;
  GLuint indexBuffer_ = 0;
  GLuint whiteTexture_ = 0;
  Mat4 projection_{1.0f};
  Rect viewport_;  // of the bound target, in its pixels
  int windowWidth_ = 0, windowHeight_ = 0;
};

}  // namespace platform::desktop
