/*
 * Checks what reaches the renderer by building small scenes, stepping the director and reading the
 * recorded batches and counts rather than pixels. Pictures are bare PNG headers on disk, because
 * only their sizes matter here. Steps of zero seconds draw a frame without moving time. The
 * texture, sprite frame and shader caches and the font service are shared between tests, so what a
 * test leaves in them is cleared in TearDown or at the end of the test itself.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"

namespace vesko_test {
using namespace platform;
namespace {

// Writes the first bytes of a PNG of the given size: enough for the headless backend.
std::string writePngHeader(const std::string& name, unsigned width, unsigned height) {
  // The directory from the environment wins over the system's temporary one. A file of the same
  // name is overwritten.
  const char* base = std::getenv("VESKO_DATA_DIR");
  std::filesystem::path dir = base ? base : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(dir);
  std::filesystem::path path = dir / name;
  std::ofstream out(path, std::ios::binary);
  // The eight signature bytes, then the header chunk's length of 13 and its type. Width and height
  // follow directly, and the file ends after them at 24 bytes.
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  out.write(reinterpret_cast<const char*>(signature), sizeof signature);
  for (unsigned v : {width, height}) {
    // PNG stores numbers with the highest byte first, so 400 is written as 0, 0, 1, 144.
    const unsigned char be[] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    out.write(reinterpret_cast<const char*>(be), 4);
  }
  return path.string();
}

class RenderTest : public EngineFixture {
 protected:
  void TearDown() override {
    // Sprite frames refer to textures, so they are dropped before the texture cache is emptied.
    SpriteFrameCache::getInstance().removeAll();
    TextureCache::getInstance().removeAllTextures();
    // Removes a font service that a test installed, so that its counts and fake pictures don't
    // reach the next test.
    setFontService(nullptr);
    EngineFixture::TearDown();
  }
  // The size is in pixels; the size in points also depends on the content scale factor.
  Texture2D* texture(const std::string& name, unsigned w, unsigned h) {
    return TextureCache::getInstance().addImage(writePngHeader(name, w, h));
  }
  // Draws one frame without advancing time. The result refers to the renderer's own record, so
  // read it before drawing the next frame.
  const RenderStats& frameStats() {
    step(0.0f);
    return renderer_->getLastFrameStats();
  }
};

TEST_F(RenderTest, TextureCacheReadsPngSizesAndLoadsOnce) {
  std::string path = writePngHeader("card.png", 128, 64);
  Texture2D* first = TextureCache::getInstance().addImage(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getPixelsWide(), 128);
  EXPECT_EQ(first->getPixelsHigh(), 64);
  // The same path gives back the same object, not merely an equal one.
  EXPECT_EQ(TextureCache::getInstance().addImage(path), first);
  // Capturing begins before the failing load so that its message is collected.
  LogCapture capture;
  EXPECT_EQ(TextureCache::getInstance().addImage("/nonexistent/picture.png"), nullptr);
  EXPECT_TRUE(capture.contains("cannot load"));
}

TEST_F(RenderTest, ContentScaleFactorTurnsPixelsIntoPoints) {
  // At four pixels to a point, 400 x 200 pixels measure 100 x 50 points, and the sprite takes its
  // size from that.
  Director::getInstance()->setContentScaleFactor(4.0f);
  Texture2D* big = texture("big.png", 400, 200);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->getContentSize(), Size(100, 50));
  Sprite* sprite = Sprite::createWithTexture(big);
  EXPECT_EQ(sprite->getContentSize(), Size(100, 50));
}

TEST_F(RenderTest, SpritesOfOneTextureBatchIntoOneDrawCall) {
  Texture2D* sheet = texture("sheet.png", 256, 256);
  Texture2D* other = texture("other.png", 32, 32);
  for (int i = 0; i < 10; ++i) scene_->addChild(Sprite::createWithTexture(sheet, Rect(0, 0, 16, 16)));
  const RenderStats& one = frameStats();
  EXPECT_EQ(one.quads, 10u);
  EXPECT_EQ(one.drawCalls, 1u);
  scene_->addChild(Sprite::createWithTexture(other));
  // The draw order is now sheet, other, sheet. Sprites can't be moved past each other to join a
  // batch, so two textures need three draw calls.
  scene_->addChild(Sprite::createWithTexture(sheet, Rect(0, 0, 16, 16)));
  const RenderStats& three = frameStats();
  EXPECT_EQ(three.quads, 12u);
  EXPECT_EQ(three.drawCalls, 3u);
}

TEST_F(RenderTest, GlobalZReordersAcrossTheTreeStably) {
  Texture2D* a = texture("a.png", 8, 8);
  Texture2D* b = texture("b.png", 8, 8);
  Sprite* onTop = Sprite::createWithTexture(a);
  // Added first but drawn last. The order becomes b, a, onTop, and since the last two share a
  // texture they form one batch of two quads.
  onTop->setGlobalZOrder(1.0f);
  scene_->addChild(onTop);
  scene_->addChild(Sprite::createWithTexture(b));
  scene_->addChild(Sprite::createWithTexture(a));
  step(0.0f);
  const auto& batches = renderer_->getRecordedBatches();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].texture, b);
  EXPECT_EQ(batches[1].texture, a);
  EXPECT_EQ(batches[1].quads.size(), 2u);
}

TEST_F(RenderTest, SpriteQuadsArePlacedInWorldWithPremultipliedColour) {
  Texture2D* sheet = texture("quad.png", 100, 100);
  Sprite* sprite = Sprite::createWithTexture(sheet, Rect(10, 20, 30, 40));
  sprite->setPosition(100, 100);
  sprite->setOpacity(128);
  sprite->setColor({255, 0, 0});
  scene_->addChild(sprite);
  step(0.0f);
  ASSERT_EQ(renderer_->getRecordedBatches().size(), 1u);
  const Quad& q = renderer_->getRecordedBatches()[0].quads[0];
  // The 30 x 40 sprite is centred on (100, 100), so it reaches from 85 to 115 across and from 80
  // to 120 up.
  EXPECT_FLOAT_EQ(q.bl.x, 85.0f);
  EXPECT_FLOAT_EQ(q.bl.y, 80.0f);
  EXPECT_FLOAT_EQ(q.tr.x, 115.0f);
  EXPECT_FLOAT_EQ(q.tr.y, 120.0f);
  // Texture coordinates count down from the picture's top: the rect's top edge at 20 of 100 gives
  // 0.2 and its bottom edge at 60 gives 0.6.
  EXPECT_FLOAT_EQ(q.tl.u, 0.1f);
  EXPECT_FLOAT_EQ(q.tl.v, 0.2f);
  EXPECT_FLOAT_EQ(q.br.u, 0.4f);
  EXPECT_FLOAT_EQ(q.br.v, 0.6f);
  // Colour is multiplied by opacity: red 255 at opacity 128 becomes 128, to match the
  // premultiplied blend mode.
  EXPECT_EQ(q.bl.color, (Color4B{128, 0, 0, 128}));
  EXPECT_EQ(renderer_->getRecordedBatches()[0].blend, BlendFunc::ALPHA_PREMULTIPLIED);
}

TEST_F(RenderTest, InvisibleAndTransparentNodesDrawNothing) {
  Texture2D* sheet = texture("hidden.png", 8, 8);
  Sprite* hidden = Sprite::createWithTexture(sheet);
  hidden->setVisible(false);
  // Visible in itself, but it must vanish along with its hidden parent.
  hidden->addChild(Sprite::createWithTexture(sheet));
  Sprite* clear = Sprite::createWithTexture(sheet);
  clear->setOpacity(0);
  scene_->addChild(hidden);
  scene_->addChild(clear);
  EXPECT_EQ(frameStats().quads, 0u);
}

// Builds a sheet description with one trimmed frame, 40 x 60 cut from a 48 x 68 original, and one
// rotated frame. The rotated frame's size is given upright, as 60 x 20, although it fills 20 x 60
// in the texture.
ValueMap sheetWithTwoFrames() {
  ValueMap frameA;
  frameA["frame"] = "{{0,0},{40,60}}";
  frameA["offset"] = "{2,-3}";
  frameA["rotated"] = false;
  frameA["sourceSize"] = "{48,68}";
  ValueMap frameB;
  frameB["frame"] = "{{40,0},{60,20}}";
  frameB["offset"] = "{0,0}";
  frameB["rotated"] = true;
  frameB["sourceSize"] = "{60,20}";
  ValueMap frames;
  frames["classic-card-C-0.png"] = frameA;
  frames["card-back-0.png"] = frameB;
  ValueMap metadata;
  metadata["format"] = 2;
  metadata["textureFileName"] = "pack-0.png";
  ValueMap sheet;
  sheet["frames"] = frames;
  sheet["metadata"] = metadata;
  return sheet;
}

TEST_F(RenderTest, SheetFramesCarryTrimRotationAndSourceSize) {
  Texture2D* pack = texture("pack-0.png", 100, 100);
  ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithDictionary(sheetWithTwoFrames(), pack));
  SpriteFrame* card = SpriteFrameCache::getInstance().getSpriteFrameByName("classic-card-C-0.png");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getRect(), Rect(0, 0, 40, 60));
  EXPECT_EQ(card->getOriginalSize(), Size(48, 68));
  Sprite* sprite = Sprite::createWithSpriteFrameName("classic-card-C-0.png");
  ASSERT_NE(sprite, nullptr);
  // The sprite reports the untrimmed size, so trimming a picture doesn't shift the layout around
  // it.
  EXPECT_EQ(sprite->getContentSize(), Size(48, 68));
  // A rotated frame lies a quarter turn clockwise in the texture.
  Sprite* back = Sprite::createWithSpriteFrameName("card-back-0.png");
  // With this anchor at the origin, the quad's top-right corner equals the upright size, 60 x 20.
  back->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  scene_->addChild(back);
  step(0.0f);
  const Quad& q = renderer_->getRecordedBatches()[0].quads[0];
  EXPECT_FLOAT_EQ(q.tr.x, 60.0f);
  EXPECT_FLOAT_EQ(q.tr.y, 20.0f);
  // The frame fills 40 to 60 across and 0 to 60 down in the 100-pixel texture. Turned upright, its
  // bottom-left corner shows the texture area's top-left and its top-right corner shows the
  // bottom-right.
  EXPECT_FLOAT_EQ(q.bl.u, 0.4f);
  EXPECT_FLOAT_EQ(q.bl.v, 0.0f);
  EXPECT_FLOAT_EQ(q.tr.u, 0.6f);
  EXPECT_FLOAT_EQ(q.tr.v, 0.6f);
  LogCapture capture;
  EXPECT_FALSE(back->setSpriteFrame("missing.png"));
  EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
}

TEST_F(RenderTest, SheetFileGoesThroughThePlistReaderAndItsTexture) {
  std::string png = writePngHeader("pack-1.png", 100, 100);
  // Swaps the four characters of ".png" for ".plist", which puts the sheet beside its picture.
  std::string plist = png.substr(0, png.size() - 4) + ".plist";
  int reads = 0;
  // Answers for this one path and returns an empty map for others, which is what makes the load of
  // "nothing.plist" fail.
  SpriteFrameCache::getInstance().setPlistReader([&](const std::string& path) {
    ++reads;
    ValueMap sheet = sheetWithTwoFrames();
    // A bare file name: the cache has to find it in the sheet's own directory to end up with the
    // full path checked below.
    sheet["metadata"].asValueMap()["textureFileName"] = "pack-1.png";
    return path == plist ? sheet : ValueMap{};
  });
  EXPECT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist));
  // A second load succeeds without calling the reader again.
  EXPECT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist));
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("card-back-0.png")->getTexture()->getPath(), png);
  LogCapture capture;
  EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("nothing.plist"));
  // The reader refers to locals of this test, so it must not outlive them.
  SpriteFrameCache::getInstance().setPlistReader(nullptr);
}

TEST_F(RenderTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  Texture2D* panel = texture("panel.png", 30, 30);
  // The inner rect marks the stretchable middle of the 30 x 30 picture and leaves a border of 10
  // on each side.
  Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(panel), Rect(10, 10, 10, 10));
  nine->setPreferredSize({100, 50});
  nine->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
  // buildQuads writes into the caller's array and returns how many quads it used, so there must be
  // room for nine.
  std::array<Quad, 9> quads;
  ASSERT_EQ(nine->buildQuads(AffineTransform::IDENTITY, quads.data()), 9u);
  // Top-left corner: 10 x 10 at the top-left, showing the picture's top-left third.
  EXPECT_FLOAT_EQ(quads[0].bl.x, 0.0f);
  EXPECT_FLOAT_EQ(quads[0].bl.y, 40.0f);
  EXPECT_FLOAT_EQ(quads[0].tr.x, 10.0f);
  EXPECT_FLOAT_EQ(quads[0].tr.y, 50.0f);
  EXPECT_NEAR(quads[0].tr.u, 1.0f / 3.0f, 1e-5f);
  // Centre: stretched to 80 x 30.
  EXPECT_FLOAT_EQ(quads[4].tr.x - quads[4].bl.x, 80.0f);
  EXPECT_FLOAT_EQ(quads[4].tr.y - quads[4].bl.y, 30.0f);
  // The simple mode ignores the insets and stretches the whole picture as one quad.
  nine->setRenderingType(Scale9Sprite::RenderingType::Simple);
  EXPECT_EQ(nine->buildQuads(AffineTransform::IDENTITY, quads.data()), 1u);
  scene_->addChild(nine);
  EXPECT_EQ(frameStats().drawCalls, 1u);
}

TEST_F(RenderTest, ColourLayerDrawsAnUntexturedQuadOfItsSize) {
  LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 128), 200, 100);
  scene_->addChild(layer);
  step(0.0f);
  ASSERT_EQ(renderer_->getRecordedBatches().size(), 1u);
  const auto& batch = renderer_->getRecordedBatches()[0];
  // A null texture marks a batch of plain colour.
  EXPECT_EQ(batch.texture, nullptr);
  EXPECT_FLOAT_EQ(batch.quads[0].tr.x, 200.0f);
  EXPECT_EQ(batch.quads[0].bl.color.a, 128);
}

TEST_F(RenderTest, HeadlessLabelsMeasureByEstimate) {
  Label* label = Label::createWithSystemFont("Vesko", "fonts/DejaVuSans.ttf", 20);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 55.0f);  // 5 x 0.55 x 20
  EXPECT_FLOAT_EQ(label->getContentSize().height, 24.0f);
  label->setDimensions(60, 0);
  label->setString("one two three");
  // At 11 points a character "one two" needs 77, more than the 60 allowed, so each word gets its
  // own line.
  EXPECT_EQ(label->getLineCount(), 3u);
  EXPECT_FLOAT_EQ(label->getContentSize().width, 60.0f);
  // These characters count as a full font size each: 2 x 10.
  Label* wide = Label::createWithSystemFont("帥將", "", 10);
  EXPECT_FLOAT_EQ(wide->getContentSize().width, 20.0f);
  // Five characters are counted, not the longer run of UTF-8 bytes.
  Label* vietnamese = Label::createWithSystemFont("Tướng", "", 10);
  EXPECT_FLOAT_EQ(vietnamese->getContentSize().width, 28.0f);  // 27.5, rounded up to whole points
  Label* shrunk = Label::create();
  FontDefinition font;
  font.fontSize = 40;
  // At size 40 the word "shrink" alone would take 6 x 0.55 x 40 = 132 points, so the font has to
  // get smaller to fit a width of 50.
  font.area = {50, 30};
  font.overflow = TextOverflow::Shrink;
  shrunk->setFontDefinition(font);
  shrunk->setString("shrink me");
  EXPECT_LT(shrunk->getTextMetrics().fontSize, 40.0f);
  EXPECT_LE(shrunk->getTextMetrics().textSize.width, 50.0f);
}

// Draws every text as a 2 x 2 picture and counts the calls.
class CountingFontService : public EstimatedFontService {
 public:
  bool rasterize(const std::string&, const FontDefinition&, float scale, Image& out) override {
    ++calls;
    lastScale = scale;
    out.width = out.height = 2;
    // Two by two pixels of four bytes each; the size must agree with the width and height set
    // above.
    out.rgba.assign(16, 255);
    return true;
  }
  int calls = 0;
  float lastScale = 0.0f;
};

TEST_F(RenderTest, LabelsDrawIntoTheirTextureOnlyAfterAChange) {
  auto fonts = std::make_shared<CountingFontService>();
  setFontService(fonts);
  Director::getInstance()->setContentScaleFactor(4.0f);
  Label* label = Label::createWithSystemFont("Ván mới", "fonts/DejaVuSans.ttf", 16);
  scene_->addChild(label);
  steps(3, 0.016f);
  // Three frames share one drawing of the text, made at the content scale so that it has a texture
  // pixel for each screen pixel.
  EXPECT_EQ(fonts->calls, 1);
  EXPECT_FLOAT_EQ(fonts->lastScale, 4.0f);
  EXPECT_EQ(renderer_->getLastFrameStats().quads, 1u);
  // Setting an equal string is no change and must not draw the text again.
  label->setString("Ván mới");
  step(0.016f);
  EXPECT_EQ(fonts->calls, 1);
  // The text colour is part of the drawn picture, so this does need a second drawing.
  label->setTextColor(Color4B(255, 0, 0, 255));
  step(0.016f);
  EXPECT_EQ(fonts->calls, 2);
  EXPECT_EQ(label->getRasterizationCount(), 2u);
}

TEST_F(RenderTest, RenderTextureDrawsIntoItsTargetInsideAndOutsideFrames) {
  RenderTexture* target = RenderTexture::create(64, 32);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->getTexture()->getPixelsWide(), 64);
  LayerColor* layer = LayerColor::create(Color4B(255, 255, 255, 255), 64, 32);
  // The layer never joins the scene, so the test holds its own reference until the release at the
  // end.
  layer->retain();
  std::size_t switches = renderer_->getTargetSwitches();
  target->renderNode(layer);
  // One switch to the texture and one back to the previous target. No step is running, so this
  // covers drawing outside a frame.
  EXPECT_EQ(renderer_->getTargetSwitches(), switches + 2);
  EXPECT_EQ(renderer_->getLastFrameStats().quads, 1u);
  Image image;
  EXPECT_FALSE(target->readImage(image));  // the null renderer has no pixels
  layer->release();
}

TEST_F(RenderTest, ClipsIntersectAndEndWithTheFrame) {
  ui::Layout* outer = ui::Layout::create();
  outer->setContentSize({100, 100});
  outer->setClippingEnabled(true);
  ui::Layout* inner = ui::Layout::create();
  inner->setContentSize({100, 100});
  inner->setPosition(50, 50);
  inner->setClippingEnabled(true);
  outer->addChild(inner);
  scene_->addChild(outer);
  // Records each clip change in order; an empty value means that clipping is off.
  struct ClipSpy : NullRenderer {
    std::vector<std::optional<Rect>> clips;
    void onSetClip(std::optional<Rect> rect) override { clips.push_back(rect); }
  };
  auto spy = std::make_shared<ClipSpy>();
  // Takes the place of the fixture's renderer, so the results are read from spy and not from
  // renderer_.
  Director::getInstance()->setRenderer(spy);
  step(0.0f);
  ASSERT_EQ(spy->clips.size(), 4u);
  EXPECT_EQ(*spy->clips[0], Rect(0, 0, 100, 100));
  // The inner layout spans 50 to 150 both ways, and only its overlap with the outer 0 to 100
  // remains. Leaving it restores the outer clip, and leaving that one turns clipping off.
  EXPECT_EQ(*spy->clips[1], Rect(50, 50, 50, 50));
  EXPECT_EQ(*spy->clips[2], Rect(0, 0, 100, 100));
  EXPECT_FALSE(spy->clips[3].has_value());
}

TEST_F(RenderTest, ShaderProgramsBuildThroughTheBackendAndReloadAfterContextLoss) {
  auto backend = std::make_shared<HeadlessShaderBackend>();
  ShaderCache::getInstance().setBackend(backend);
  ShaderProgram* program = ShaderProgram::create("void main(){}", "void main(){}");
  ASSERT_TRUE(program->link());
  ShaderCache::getInstance().addProgram(program, "uvo_hsv_program");
  EXPECT_EQ(ShaderCache::getInstance().getProgram("uvo_hsv_program"), program);
  ShaderCache::getInstance().reloadAll();
  // One build from link() and one from reloadAll(), which has to build again even though the
  // program was already linked.
  EXPECT_EQ(backend->builds(), 2);
  EXPECT_TRUE(program->isLinked());
  ProgramState* state = ProgramState::create(program);
  // Registering the callback sets nothing yet; the uniform gets its value when applyCallbacks()
  // runs.
  state->setUniformCallback("u_hsv", [](ProgramState& s, const std::string& name) { s.setUniform(name, Mat4(2.0f)); });
  state->applyCallbacks();
  ASSERT_NE(state->findUniform("u_hsv"), nullptr);
  EXPECT_EQ(std::get<Mat4>(*state->findUniform("u_hsv"))[0][0], 2.0f);
  LogCapture capture;
  EXPECT_FALSE(ShaderProgram::create("", "x")->link());
  // TearDown doesn't touch the shader cache, so the programs and then the backend are removed
  // here.
  ShaderCache::getInstance().removeAll();
  ShaderCache::getInstance().setBackend(nullptr);
}

}  // namespace
}  // namespace vesko_test
