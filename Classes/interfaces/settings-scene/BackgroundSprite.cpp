/*
 * Keeps one sprite showing the chosen cloth and scaled to the window. Two listeners drive it: a
 * settings handler that lives as long as the sprite and picks the texture, and a resize listener
 * held between onEnter() and onExit() that refits the scale. Both texture paths end in
 * updateSprite(index), which loads first and then fits, because the scale depends on the size of
 * the new picture.
 */
#include "Classes/interfaces/settings-scene/BackgroundSprite.h"

#include <algorithm>

#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/EventListener.h"
#include "uvo/data/DataHandler.h"
#include "uvo/data/SettingKeys.h"

namespace vesko {

BackgroundSprite* BackgroundSprite::create(platform::ResolutionPolicy policy) {
  return platform::createInitialised<BackgroundSprite>(policy);
}

// Defaulted here, where DataHandler is a complete type. The header forward-declares it, and
// unique_ptr needs the full type to delete it.
BackgroundSprite::~BackgroundSprite() = default;

bool BackgroundSprite::init(platform::ResolutionPolicy policy) {
  if (!Sprite::init()) return false;
  policy_ = policy;
  settingsListener_ = std::make_unique<uvo::DataHandler>(uvo::DataHandler::LowestPriority);
  settingsListener_->setSaveCallback([this](std::uint64_t id, const std::string&, const std::string& text) {
    if (id != uvo::setting::BackgroundIndex::id) return;
    try {
      // The remainder folds a number into the range 0 to 3, so 6 shows background-2.jpg. stoull
      // throws on text without a leading number or out of range, hence the catch.
      updateSprite(std::stoull(text) % 4);
    } catch (const std::exception&) {
      // A malformed index keeps the cloth that is shown.
    }
  });
  return true;
}

std::string BackgroundSprite::textureName(std::uint64_t index) {
  return "background-" + std::to_string(index) + ".jpg";
}

void BackgroundSprite::updateSprite() {
  std::uint64_t index = 0;
  try {
    index = uvo::get<uvo::setting::BackgroundIndex>() % 4;
  } catch (const std::exception&) {
    // No settings handler answers (a bare test scene): the first cloth.
  }
  updateSprite(index);
}

void BackgroundSprite::updateSprite(std::uint64_t index) {
  setTexture(textureName(index));
  fitToWindow();
}

void BackgroundSprite::fitToWindow() {
  // The visible area: in a resized window of another shape it reaches past the design
  // size into the bands beside it, and the cloth covers those too.
  auto* director = platform::Director::getInstance();
  const platform::Size design = director->getWinSize();
  const platform::Size visible = director->getVisibleSize();
  const platform::Size window{std::max(design.width, visible.width), std::max(design.height, visible.height)};
  const platform::Size content = getContentSize();
  if (content.width <= 0 || content.height <= 0) return;
  const float sx = window.width / content.width, sy = window.height / content.height;
  // With a 1200 by 800 area and a 1000 by 500 picture, sx is 1.2 and sy is 1.6. NoBorder takes 1.6
  // for both axes and the picture becomes 1600 by 800; other policies use 1.2 and 1.6 separately.
  if (policy_ == platform::ResolutionPolicy::NoBorder)
    setScale(std::max(sx, sy));
  else
    setScale(sx, sy);
}

void BackgroundSprite::onEnter() {
  Sprite::onEnter();
  updateSprite();
  if (!resized_) {
    resized_ = platform::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        platform::kEventViewResized, [this](platform::EventCustom*) { fitToWindow(); });
  }
}

void BackgroundSprite::onExit() {
  if (resized_) platform::Director::getInstance()->getEventDispatcher()->removeEventListener(resized_);
  // Cleared so that the next onEnter() registers a new listener, since it does so only while this
  // pointer is null.
  resized_ = nullptr;
  Sprite::onExit();
}

void BackgroundSprite::onNodeLoaded(platform::Node*, platform::NodeLoader*) { fitToWindow(); }

}  // namespace vesko
