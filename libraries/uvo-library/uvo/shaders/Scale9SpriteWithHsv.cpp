/*
 * Draws a 9-slice sprite through a colour matrix taken from its HsvProtocol side. init() makes the
 * program state once and installs it. The colour setters only raise flags; draw() turns them into
 * a new matrix and uniform before the base class draws. The factories that set a picture do so
 * after init().
 */
#include "uvo/shaders/Scale9SpriteWithHsv.h"

#include "platform/render/TextureCache.h"
#include "platform/scene/SpriteFrame.h"
#include "uvo/shaders/HsvShaders.h"

namespace uvo {

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create() { return platform::createInitialised<Scale9SpriteWithHsv>(); }

Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file) {
  return platform::createInitialisedBy<Scale9SpriteWithHsv>(
      [&](Scale9SpriteWithHsv& sprite) { return sprite.init() && sprite.setTexture(file); });
}

// The part `rect` of the picture file.
Scale9SpriteWithHsv* Scale9SpriteWithHsv::create(const std::string& file, const platform::Rect& rect) {
  platform::Texture2D* texture = platform::TextureCache::getInstance().addImage(file);
  return texture ? createWithSpriteFrame(platform::SpriteFrame::create(texture, rect)) : nullptr;
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrame(platform::SpriteFrame* frame) {
  return platform::createInitialisedBy<Scale9SpriteWithHsv>([&](Scale9SpriteWithHsv& sprite) {
    // A null frame makes the creation fail instead of giving a sprite without a picture.
    if (!sprite.init() || !frame) return false;
    sprite.setSpriteFrame(frame);
    return true;
  });
}

Scale9SpriteWithHsv* Scale9SpriteWithHsv::createWithSpriteFrameName(const std::string& name) {
  return platform::createInitialisedBy<Scale9SpriteWithHsv>(
      [&](Scale9SpriteWithHsv& sprite) { return sprite.init() && sprite.setSpriteFrame(name); });
}

bool Scale9SpriteWithHsv::init() {
  if (!Scale9Sprite::init()) return false;
  // A repeated init() keeps the first state and installs it again.
  if (!ownState_) ownState_ = createState();
  if (ownState_) Scale9Sprite::setProgramState(ownState_.get());
  return true;
}

platform::ProgramState* Scale9SpriteWithHsv::createState() {
  platform::ProgramState* state = createHsvProgramState();
  if (!state) return nullptr;
  state->setUniform(kHsvUniform, getHsvMatrix());
  // The callback holds a plain pointer to this sprite, so it must not run after the sprite is
  // gone.
  state->setUniformCallback(
      kHsvUniform, [this](platform::ProgramState& s, const std::string& name) { s.setUniform(name, getHsvMatrix()); });
  return state;
}

void Scale9SpriteWithHsv::setProgramState(platform::ProgramState* state) {
  // Until init() has made the state, only null matches here.
  if (state == ownState_.get()) Scale9Sprite::setProgramState(state);
}

void Scale9SpriteWithHsv::draw(platform::Renderer& renderer, const platform::AffineTransform& nodeToWorld) {
  // updateMatrix() stands first so that the matrix is brought up to date even when there is no
  // state to upload it to.
  if (updateMatrix() && ownState_) ownState_->setUniform(kHsvUniform, getHsvMatrix());
  Scale9Sprite::draw(renderer, nodeToWorld);
}

}  // namespace uvo
