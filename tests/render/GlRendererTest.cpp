// The GL renderer below the scene graph: ordering by global z, batching, premultiplied
// blending, render targets, program states with uniform callbacks, context recreation.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <fstream>

#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/GlShader.h"
#include "platform/desktop/GlTextureBackend.h"
#include "platform/desktop/SdlImageLoader.h"
#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TextureFile.h"
#include "tests/render/GlTestHost.h"

namespace {

using namespace platform;
using vesko_test::near;
using vesko_test::pixel;

// Design space 480 x 320 on a 960 x 640 window: two pixels per point.
FrameParams frame(Color4F clear = {0, 0, 0, 1}) {
  // The projection works in design points with y up, the viewport in window pixels, so the factor
  // of two between them comes from these two lines together. Quads are built at z 0, well inside
  // the depth range.
  FrameParams p;
  p.projection = glm::ortho(0.0f, 480.0f, 0.0f, 320.0f, -1024.0f, 1024.0f);
  p.viewport = Rect(0, 0, 960, 640);
  p.clearColor = clear;
  return p;
}

// Texture row 0 is the top of an image while y runs up here, so the top corners take v0 and the
// bottom ones v1. The colour goes into the vertices unchanged and must already be premultiplied:
// half-transparent red is (128, 0, 0, 128), not (255, 0, 0, 128).
Quad rectQuad(float x, float y, float w, float h, Color4B c, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
  Quad q;
  q.bl = {x, y, 0, c, u0, v1};
  q.br = {x + w, y, 0, c, u1, v1};
  q.tl = {x, y + h, 0, c, u0, v0};
  q.tr = {x + w, y + h, 0, c, u1, v0};
  return q;
}

// Only the pointer to the quads is stored, so the caller's array has to outlive the command; the
// cases keep theirs in locals that last beyond endFrame. With both texture and state left null,
// the quad shows its plain vertex colour.
QuadCommand command(const Quad* quads, std::size_t count, float z = 0, Texture2D* texture = nullptr,
                    ProgramState* state = nullptr) {
  QuadCommand c;
  c.globalZ = z;
  c.texture = texture;
  c.programState = state;
  c.quads = quads;
  c.quadCount = count;
  return c;
}

// Design point (x, y) (y up) to the image pixel at its centre (y down).
vesko_test::Rgba at(const Image& img, float x, float y) {
  // Point (175, 175) becomes column 350 and row (320 - 175) * 2 = 290. Keep y above 0: y = 0 would
  // give row 640, one past the last row of a 640-pixel image.
  return pixel(img, static_cast<int>(x * 2), static_cast<int>((320 - y) * 2));
}

// The pixels are declared as straight alpha, so a translucent colour is given unmultiplied here,
// unlike the vertex colours of rectQuad. The caller releases the returned texture when its draws
// are done.
Texture2D* solidTexture(Color4B colour, int size = 8) {
  Image image;
  image.width = image.height = size;
  image.premultipliedAlpha = false;
  for (int i = 0; i < size * size; ++i) image.rgba.insert(image.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
  Texture2D* t = TextureCache::getInstance().createTexture(image);
  return t;
}

// Every case runs on an OpenGL ES 2 context and on the desktop GL 2.1 fallback: the
// same GLSL ES 1.00 shaders serve both.
class GlRendererTest : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter is true for desktop GL. makeHost returns null without a context, and the fatal
  // failure leaves SetUp before host_ is dereferenced. The second check makes sure the context is
  // of the requested kind, as otherwise both runs could quietly test the same one.
  void SetUp() override {
    host_ = vesko_test::makeHost(960, 640, GetParam());
    if (!host_) GTEST_FAIL();
    ASSERT_EQ(host_->window().isGlEs(), !GetParam()) << host_->window().describeContext();
  }
  void TearDown() override { host_.reset(); }
  Renderer& renderer() { return host_->renderer(); }
  // Passing null as the target reads the window itself. Each call reads the frame back again, so a
  // case that samples several points keeps the image in a local.
  Image window() {
    Image img;
    EXPECT_TRUE(renderer().readPixels(nullptr, img));
    return img;
  }
  std::unique_ptr<desktop::DesktopHost> host_;
};

// Red covers 100 to 200 on both axes, green 150 to 250 and blue 120 to 140. So (175, 175) lies in
// red and green, (130, 130) in red and blue, (110, 110) in red alone, and (50, 50) shows the clear
// colour.
TEST_P(GlRendererTest, GlobalZDecidesOrderAndEqualZKeepsSubmissionOrder) {
  const Quad red = rectQuad(100, 100, 100, 100, {255, 0, 0, 255});
  const Quad green = rectQuad(150, 150, 100, 100, {0, 255, 0, 255});
  const Quad blue = rectQuad(120, 120, 20, 20, {0, 0, 255, 255});
  renderer().beginFrame(frame());
  renderer().submit(command(&green, 1, 5));  // submitted first, drawn last: higher z
  renderer().submit(command(&red, 1, 0));
  renderer().submit(command(&blue, 1, 0));  // same z as red, after it: on top of red
  renderer().endFrame();
  const Image img = window();
  EXPECT_TRUE(near(at(img, 175, 175), {0, 255, 0, 255}));  // green over red
  EXPECT_TRUE(near(at(img, 110, 110), {255, 0, 0, 255}));
  EXPECT_TRUE(near(at(img, 130, 130), {0, 0, 255, 255}));
  EXPECT_TRUE(near(at(img, 50, 50), {0, 0, 0, 255}));
}

TEST_P(GlRendererTest, PremultipliedColoursBlendAsExpected) {
  // White has to be under the red for the blend to mean anything. Both commands use z 0, so
  // submission order puts it there.
  const Quad white = rectQuad(0, 0, 480, 320, {255, 255, 255, 255});
  // 50% red, premultiplied: (128, 0, 0, 128).
  const Quad halfRed = rectQuad(100, 100, 100, 100, {128, 0, 0, 128});
  renderer().beginFrame(frame());
  renderer().submit(command(&white, 1));
  renderer().submit(command(&halfRed, 1));
  renderer().endFrame();
  // Premultiplied blending adds the source to the destination scaled by 1 - 128/255. Red gives 128
  // + 127 = 255, green and blue 0 + 127, alpha 128 + 127 = 255. Multiplying the source by its
  // alpha a second time would leave red near 191, far outside the tolerance.
  EXPECT_TRUE(near(at(window(), 150, 150), {255, 127, 127, 255}));
}

TEST_P(GlRendererTest, OneTextureBatchesIntoOneDrawAndAlternatingTexturesDoNot) {
  Texture2D* a = solidTexture({255, 0, 0, 255});
  Texture2D* b = solidTexture({0, 0, 255, 255});
  std::vector<Quad> quads;
  // A grid of 30 columns and 10 rows without overlaps. The last column ends at 29 * 16 + 12 = 476
  // and the last row at 9 * 30 + 24 = 294, so the whole grid fits the 480 x 320 design space.
  for (int i = 0; i < 300; ++i)
    quads.push_back(rectQuad(static_cast<float>(i % 30) * 16, static_cast<float>(i / 30) * 30, 12, 24, Color4B::WHITE));

  renderer().beginFrame(frame());
  // Each quad goes in as a command of its own, so a single draw call can only come from the
  // renderer merging neighbouring commands.
  for (const Quad& q : quads) renderer().submit(command(&q, 1, 0, a));
  renderer().endFrame();
  EXPECT_EQ(renderer().getLastFrameStats().drawCalls, 1u);
  EXPECT_EQ(renderer().getLastFrameStats().quads, 300u);
  EXPECT_TRUE(near(at(window(), 6, 12), {255, 0, 0, 255}));

  renderer().beginFrame(frame());
  // Even quads use a and odd ones b, so no two neighbours share a texture and ten commands must
  // cost ten draws. Regrouping them by texture would lower the count, but would also break the
  // submission order that equal z promises.
  for (std::size_t i = 0; i < 10; ++i) renderer().submit(command(&quads[i], 1, 0, i % 2 ? b : a));
  renderer().endFrame();
  EXPECT_EQ(renderer().getLastFrameStats().drawCalls, 10u);
  // Quad 1 spans x 16 to 28 and y 0 to 24, so (22, 12) is its centre and must show texture b.
  EXPECT_TRUE(near(at(window(), 22, 12), {0, 0, 255, 255}));  // the second quad
  // The textures are released only after endFrame and the read-back, when no submitted command
  // needs them any more.
  a->release();
  b->release();
}

TEST_P(GlRendererTest, RenderTargetsCollectDrawsAndReadBack) {
  Texture2D* target = TextureCache::getInstance().createRenderTarget(64, 32);
  ASSERT_NE(target, nullptr);
  // Covers the left half of the 64 x 32 target; the right half keeps the blue it is cleared to.
  const Quad yellowLeft = rectQuad(0, 0, 32, 32, {255, 255, 0, 255});
  renderer().beginFrame(frame());
  // The target brings its own projection, one unit per target pixel, in place of the window's.
  // Commands up to the matching pop draw into it, so the pop must come before the quad that
  // samples the target in the window.
  renderer().pushRenderTarget(target, glm::ortho(0.0f, 64.0f, 0.0f, 32.0f, -1.0f, 1.0f), Color4F{0, 0, 1, 1});
  renderer().submit(command(&yellowLeft, 1));
  renderer().popRenderTarget();
  // The target shown in the window at twice its size.
  const Quad shown = rectQuad(200, 100, 128, 64, Color4B::WHITE, 0, 1, 1, 0);  // render targets are bottom-up
  renderer().submit(command(&shown, 1, 0, target));
  renderer().endFrame();

  Image pixels;
  ASSERT_TRUE(renderer().readPixels(target, pixels));
  EXPECT_EQ(pixels.width, 64);
  EXPECT_EQ(pixels.height, 32);
  // Column 10 is in the yellow half, column 50 in the blue one.
  EXPECT_TRUE(near(pixel(pixels, 10, 10), {255, 255, 0, 255}));
  EXPECT_TRUE(near(pixel(pixels, 50, 10), {0, 0, 255, 255}));
  const Image img = window();
  // The shown quad starts at x 200 and doubles the target, so x 220 samples target column 10,
  // which is yellow, and x 310 samples column 55, which is blue.
  EXPECT_TRUE(near(at(img, 220, 130), {255, 255, 0, 255}));
  EXPECT_TRUE(near(at(img, 310, 130), {0, 0, 255, 255}));
  target->release();
}

// Unlike solidTexture this returns the pixels without making a texture, and takes width and height
// apart, so the same colour helper can feed an update that changes a texture's size.
Image solidImage(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  Image image;
  image.width = w;
  image.height = h;
  image.premultipliedAlpha = false;
  for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
  return image;
}

TEST_P(GlRendererTest, PngAndJpegFilesLoadPremultipliedAndTexturesTakeNewPixels) {
  const std::string folder = ::testing::TempDir();
  // A straight-alpha PNG of half-transparent red and an opaque blue JPEG, written by SDL_image.
  desktop::RgbaPixels red;
  red.width = red.height = 8;
  for (int i = 0; i < 64; ++i) red.pixels.insert(red.pixels.end(), {128, 0, 0, 128});  // premultiplied form
  ASSERT_TRUE(desktop::savePng(red, folder + "/half-red.png"));
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, and SDL_MapRGBA packs
  // the fill colour to match.
  SDL_Surface* blue = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(blue, nullptr, SDL_MapRGBA(blue->format, 0, 0, 255, 255));
  // IMG_SaveJPG returns 0 on success; 95 is the JPEG quality. The surface can be freed afterwards
  // because the file is already written.
  ASSERT_EQ(IMG_SaveJPG(blue, (folder + "/blue.jpg").c_str(), 95), 0);
  SDL_FreeSurface(blue);

  Texture2D* png = TextureCache::getInstance().addImage(folder + "/half-red.png");
  Texture2D* jpg = TextureCache::getInstance().addImage(folder + "/blue.jpg");
  ASSERT_NE(png, nullptr);
  ASSERT_NE(jpg, nullptr);
  EXPECT_EQ(png->getPixelsWide(), 8);
  EXPECT_TRUE(png->hasPremultipliedAlpha());
  Texture2D* label = TextureCache::getInstance().createTexture(solidImage(4, 4, 255, 255, 255, 255));
  // The info starts out describing the 4 x 4 texture. The backend update is expected to bring it
  // to 16 x 8, and replaceInfo then hands it to the label; without that last step the texture
  // object would go on reporting its old size.
  TextureInfo info{label->getHandle(), label->getPixelsWide(), label->getPixelsHigh(), true};
  ASSERT_TRUE(label->getBackend()->updateFromImage(solidImage(16, 8, 0, 255, 255, 255), info));  // new text, new size
  label->replaceInfo(info);
  EXPECT_EQ(label->getPixelsWide(), 16);

  const Quad a = rectQuad(0, 0, 50, 50, Color4B::WHITE), b = rectQuad(100, 0, 50, 50, Color4B::WHITE),
             c = rectQuad(200, 0, 50, 50, Color4B::WHITE);
  renderer().beginFrame(frame());
  renderer().submit(command(&a, 1, 0, png));
  renderer().submit(command(&b, 1, 0, jpg));
  renderer().submit(command(&c, 1, 0, label));
  renderer().endFrame();
  const Image img = window();
  // The PNG holds red 255 at alpha 128, and loading multiplies that to 128. Had the load skipped
  // the multiplication, red would come out near 255.
  EXPECT_TRUE(near(at(img, 25, 25), {128, 0, 0, 255}));  // half red over black
  // The wider tolerance leaves room for JPEG, which is lossy and does not return the exact blue.
  EXPECT_TRUE(near(at(img, 125, 25), {0, 0, 255, 255}, 8));
  // Cyan shows that the new pixels arrived, since the label was created white.
  EXPECT_TRUE(near(at(img, 225, 25), {0, 255, 255, 255}));
  // Textures that came from addImage are taken out through the cache, while the one from
  // createTexture is released directly.
  TextureCache::getInstance().removeTexture(png);
  TextureCache::getInstance().removeTexture(jpg);
  label->release();
}

TEST_P(GlRendererTest, FilesDecodedAheadLoadTheSamePixelsAndMissingOnesStillFail) {
  const std::string folder = ::testing::TempDir();
  desktop::RgbaPixels green;
  green.width = 16;
  green.height = 4;
  // 64 pixels fill 16 x 4. The sides differ so that a swapped width and height would be noticed
  // below.
  for (int i = 0; i < 64; ++i) green.pixels.insert(green.pixels.end(), {0, 255, 0, 255});
  ASSERT_TRUE(desktop::savePng(green, folder + "/ahead-green.png"));
  TextureCache& cache = TextureCache::getInstance();
  // The missing file must do no harm here; its failure shows later, as the null that addImage
  // returns for it.
  cache.prefetchImages({folder + "/ahead-green.png", folder + "/ahead-missing.png"});

  Texture2D* ahead = cache.addImage(folder + "/ahead-green.png");
  ASSERT_NE(ahead, nullptr);
  EXPECT_EQ(ahead->getPixelsWide(), 16);
  EXPECT_EQ(ahead->getPixelsHigh(), 4);
  EXPECT_EQ(cache.addImage(folder + "/ahead-missing.png"), nullptr);
  // Prefetching what the cache holds starts nothing and changes nothing.
  cache.prefetchImages({folder + "/ahead-green.png"});
  // The same pointer has to come back: the cache still holds the texture, so the second prefetch
  // must not lead to a new one.
  EXPECT_EQ(cache.addImage(folder + "/ahead-green.png"), ahead);

  const Quad q = rectQuad(0, 0, 50, 50, Color4B::WHITE);
  renderer().beginFrame(frame());
  renderer().submit(command(&q, 1, 0, ahead));
  renderer().endFrame();
  EXPECT_TRUE(near(at(window(), 25, 25), {0, 255, 0, 255}));
  cache.removeTexture(ahead);
}

// A stored texture file of one premultiplied colour; `damage` makes it claim LZ4 so
// its payload cannot decode, while its header stays sound.
std::string writeTextureFile(const std::string& path, int w, int h, Color4B premultiplied, bool damage = false) {
  TextureFileHeader header;
  header.width = w;
  header.height = h;
  header.codec = damage ? TextureFileCodec::Lz4 : TextureFileCodec::Stored;
  // Four bytes a pixel, exactly what the loop below appends: 8 x 4 gives 128. The damaged variant
  // keeps this length, so its header still agrees with the file size.
  header.payloadBytes = std::uint32_t(w * h * 4);
  std::vector<std::uint8_t> bytes = textureFileHeaderBytes(header);
  for (int i = 0; i < w * h; ++i)
    bytes.insert(bytes.end(), {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a});
  // Only the payload is overwritten. In an LZ4 block, 0xFF bytes keep asking for a longer length,
  // so the input runs out before any pixel is produced.
  if (damage) std::fill(bytes.begin() + kTextureFileHeaderBytes, bytes.end(), 0xFF);
  // The stream is a temporary, closed at the end of this statement. The file is therefore complete
  // before the path is returned and a caller nests the call inside addImage.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}

TEST_P(GlRendererTest, TextureFilesTakeTheirSizeAtOnceAndTheirPixelsAtTheFirstDraw) {
  const std::string folder = ::testing::TempDir();
  TextureCache& cache = TextureCache::getInstance();
  desktop::GlTextureBackend& backend = host_->textures();
  // The later counts are compared with this starting value, so textures already waiting do not
  // disturb them.
  const std::size_t before = backend.deferredTextures();
  Texture2D* half = cache.addImage(writeTextureFile(folder + "/half-red.vtex", 8, 4, {128, 0, 0, 128}));
  Texture2D* blue = cache.addImage(writeTextureFile(folder + "/blue.vtex", 4, 4, {0, 0, 255, 255}));
  Texture2D* damaged = cache.addImage(writeTextureFile(folder + "/damaged.vtex", 4, 4, {0, 255, 0, 255}, true));
  ASSERT_NE(half, nullptr);
  ASSERT_NE(blue, nullptr);
  ASSERT_NE(damaged, nullptr);  // only the header is read at load
  EXPECT_EQ(half->getPixelsWide(), 8);
  EXPECT_EQ(half->getPixelsHigh(), 4);
  EXPECT_EQ(backend.deferredTextures(), before + 3);
  // A lost context before the first draw loses nothing: the pixels go to the new one.
  ASSERT_TRUE(host_->recreateContext());

  // Only the half-red and the damaged texture are drawn in this frame. The blue one is left out on
  // purpose, so that it is still waiting when the idle path is tried.
  const Quad a = rectQuad(0, 0, 50, 50, Color4B::WHITE), b = rectQuad(100, 0, 50, 50, Color4B::WHITE);
  renderer().beginFrame(frame());
  renderer().submit(command(&a, 1, 0, half));
  renderer().submit(command(&b, 1, 0, damaged));
  renderer().endFrame();
  const Image img = window();
  EXPECT_TRUE(near(at(img, 25, 25), {128, 0, 0, 255}));  // premultiplied as stored, half red over black
  EXPECT_FALSE(near(at(img, 125, 25), {0, 255, 0, 255}));  // a damaged file draws none of its colour
  // The damaged texture has left the queue too: a failed decode counts as finished and is not
  // waited for again.
  EXPECT_EQ(backend.deferredTextures(), before + 1);  // only the blue one waits

  // Idle frames hand the rest over without a draw; the bound stops a decode that never ends.
  for (int i = 0; i < 1000000 && backend.uploadDeferred(8) > before; ++i) {}
  EXPECT_EQ(backend.deferredTextures(), before);
  renderer().beginFrame(frame());
  renderer().submit(command(&b, 1, 0, blue));
  renderer().endFrame();
  EXPECT_TRUE(near(at(window(), 125, 25), {0, 0, 255, 255}));
  for (Texture2D* t : {half, blue, damaged}) cache.removeTexture(t);
}

// The output ignores the vertex colour and takes only its alpha, multiplied into all four channels
// so that the result is premultiplied. The guard is needed because GLSL ES has no default float
// precision in fragment shaders, while the GLSL of desktop GL 2.1 has no precision statement.
const char* const kTintFrag = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_tint;
uniform float u_gain;
void main() { gl_FragColor = vec4(u_tint.rgb * u_gain, 1.0) * v_fragmentColor.a; }
)";

TEST_P(GlRendererTest, ProgramStatesUploadUniformsAndSurviveAContextLoss) {
  ShaderProgram* program = ShaderProgram::create(desktop::shaders::kPositionTextureColorVert, kTintFrag);
  ASSERT_TRUE(program->link());
  ShaderCache::getInstance().addProgram(program, "test_tint");
  ProgramState* state = ProgramState::create(program);
  // Set just once, before the first draw. After the context is recreated the state must upload it
  // again by itself, because a freshly linked program starts with zero uniforms and a zero gain
  // would draw black.
  state->setUniform("u_gain", 1.0f);
  int callbacks = 0;
  // The tint is supplied while drawing, through the state and name passed in, whereas the gain is
  // a stored value. The case thus covers both ways of feeding a uniform.
  state->setUniformCallback("u_tint", [&callbacks](ProgramState& s, const std::string& name) {
    ++callbacks;
    s.setUniform(name, glm::vec4(0.0f, 1.0f, 0.5f, 1.0f));
  });
  const Quad q = rectQuad(0, 0, 100, 100, Color4B::WHITE);
  auto draw = [&] {
    renderer().beginFrame(frame());
    renderer().submit(command(&q, 1, 0, nullptr, state));
    renderer().endFrame();
  };
  draw();
  // At least one call is required, not an exact number, so the renderer may ask for the value more
  // than once in a frame.
  EXPECT_GE(callbacks, 1);
  // The tint's blue of 0.5 is 127.5 on the byte scale, hence 128.
  EXPECT_TRUE(near(at(window(), 50, 50), {0, 255, 128, 255}));

  int recreated = 0;
  auto* listener = Director::getInstance()->getEventDispatcher()->addCustomEventListener(
      kEventRendererRecreated, [&recreated](EventCustom*) { ++recreated; });
  // Made before the context goes away and from pixels in memory, so no file exists from which it
  // could be read again.
  Texture2D* texture = solidTexture({10, 200, 30, 255});
  ASSERT_TRUE(host_->recreateContext());
  EXPECT_EQ(recreated, 1);
  EXPECT_TRUE(ShaderCache::getInstance().getProgram("test_tint")->isLinked());
  draw();
  EXPECT_TRUE(near(at(window(), 50, 50), {0, 255, 128, 255}));
  // Textures come back with their pixels.
  const Quad t = rectQuad(200, 0, 50, 50, Color4B::WHITE);
  renderer().beginFrame(frame());
  renderer().submit(command(&t, 1, 0, texture));
  renderer().endFrame();
  EXPECT_TRUE(near(at(window(), 225, 25), {10, 200, 30, 255}));

  // The listener writes to a local of this case through a reference, so it has to leave the shared
  // dispatcher before the case returns.
  Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
  ShaderCache::getInstance().removeProgram("test_tint");
  texture->release();
  state->release();
  program->release();
}

// A program cached while the engine was headless is built on GL when the window opens.
TEST(GlRendererStartUp, ProgramsCachedBeforeTheWindowAreBuiltOnIt) {
  // A plain TEST without the fixture, because the program has to be created and linked before a
  // host exists.
  ShaderProgram* early = ShaderProgram::create(desktop::shaders::kPositionTextureColorVert, kTintFrag);
  ShaderCache::getInstance().addProgram(early, "test_early");
  ASSERT_TRUE(early->link());  // headless: a counter, no GL program
  // Kept for comparison: opening the window must rebuild the same ShaderProgram object under a new
  // handle, so pointers to it stay usable.
  const ProgramHandle headless = early->getHandle();
  auto host = vesko_test::makeHost();
  ASSERT_NE(host, nullptr);
  EXPECT_NE(early->getHandle(), headless);
  ProgramState* state = ProgramState::create(early);
  state->setUniform("u_tint", glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
  state->setUniform("u_gain", 1.0f);
  const Quad q = rectQuad(0, 0, 100, 100, Color4B::WHITE);
  host->renderer().beginFrame(frame());
  host->renderer().submit(command(&q, 1, 0, nullptr, state));
  host->renderer().endFrame();
  Image img;
  ASSERT_TRUE(host->renderer().readPixels(nullptr, img));
  EXPECT_TRUE(near(at(img, 50, 50), {255, 0, 255, 255}));
  state->release();
  // The shader cache is a singleton shared by the cases of this process, so the entry is removed
  // before the local reference is released.
  ShaderCache::getInstance().removeProgram("test_early");
  early->release();
}

// Each case runs twice, with false for OpenGL ES 2 and true for desktop GL. The lambda's names end
// up in the test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Contexts, GlRendererTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "DesktopGl21" : "GlEs2";
                         });

}  // namespace
