/*
 * Turns a card, its state and the two style settings into a language-neutral frame name, then
 * shows that name's picture in the current language. Card and state changes, the settings watch
 * set up in init, and each entry into a scene all lead to updateSpriteFrame, which skips a name it
 * already shows. The highlight is a child built on the first onEnter, so highlight does nothing
 * before then.
 */
#include "Classes/interfaces/game-scene/nodes/CardSprite.h"

#include "Classes/GameUtility.h"
#include "Classes/common/CardPictures.h"
#include "Classes/common/WordedPictures.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/base/Ref.h"

namespace vesko {

using namespace platform;

namespace {
constexpr int kHighlightBobTag = 0x6b1;
}  // namespace

CardSprite* CardSprite::create() { return createInitialised<CardSprite>(); }

CardSprite* CardSprite::create(engine::vesko::Card card, bool faceUp) {
  CardSprite* sprite = create();
  if (!sprite) return nullptr;
  sprite->setCard(card);
  sprite->setState(faceUp ? FaceUp : FaceDown);
  return sprite;
}

bool CardSprite::init() {
  if (!Sprite::init()) return false;
  // A hidden or fading card takes its highlight with it.
  setCascadeOpacityEnabled(true);
  frontStyle_ = table::getCardFrontStyle();
  backStyle_ = table::getCardBackStyle();
  language_ = table::getLanguage();
  settingsWatch_ = table::watchSettings([this](std::uint64_t id) {
    if (id == table::key::CardFrontStyle) updateCardFrontStyle();
    if (id == table::key::CardBackStyle) updateCardBackStyle();
    if (id == table::key::Language) updateCardLanguage();
  });
  updateDisplay();
  return true;
}

// Carries over the card and state alone; the copy reads styles and language from the settings in
// its own init and starts without a highlight.
CardSprite* CardSprite::clone() const {
  CardSprite* copy = create();
  copy->setCard(getCard());
  copy->setState(getState());
  return copy;
}

std::string CardSprite::frameNameFor(const std::optional<engine::vesko::Card>& card, std::uint32_t state,
                                     std::uint64_t frontStyle, std::uint64_t backStyle) {
  // Four numbers in each block of 16 share a picture: 33, 37, 41 and 45 all give 2 and 1. Face
  // down, without a card or from 112 up, the back is shown; any front style but 0 counts as 1.
  if (card && state == FaceUp && card->getNumber() < 112) {
    const std::uint32_t n = card->getNumber();
    return cardFrontPicture(n / 16, n % 4, frontStyle == 0 ? 0 : 1);
  }
  return cardBackPicture(backStyle);
}

void CardSprite::updateDisplay() { updateSpriteFrame(frameNameFor(getCard(), getState(), frontStyle_, backStyle_)); }

void CardSprite::updateCardFrontStyle() { updateCardFrontStyle(table::getCardFrontStyle()); }
void CardSprite::updateCardFrontStyle(std::uint64_t style) {
  if (style == frontStyle_) return;
  frontStyle_ = style;
  updateDisplay();
}
void CardSprite::updateCardBackStyle() { updateCardBackStyle(table::getCardBackStyle()); }
void CardSprite::updateCardBackStyle(std::uint64_t style) {
  if (style == backStyle_) return;
  backStyle_ = style;
  updateDisplay();
}

void CardSprite::updateCardLanguage() {
  const uvo::Language language = table::getLanguage();
  if (language == language_) return;
  language_ = language;
  const std::string shown = frameName_;
  // The neutral name does not change with the language, so it is cleared to get past the equality
  // test in updateSpriteFrame; the copy in `shown` survives the clearing.
  frameName_.clear();
  updateSpriteFrame(shown);
  if (highlight_) highlight_->setSpriteFrame(wordedFrameName(kCardHighlightPicture, language_));
}

void CardSprite::updateSpriteFrame(const std::string& frameName) {
  if (frameName == frameName_) return;
  frameName_ = frameName;
  // Without sheets (headless tests) the sprite keeps a card's size, so layout still works.
  if (!setSpriteFrame(wordedFrameName(frameName, language_)) && getContentSize().width == 0)
    setContentSize(Size(40, 100));
}

void CardSprite::onEnter() {
  Sprite::onEnter();
  updateCardFrontStyle();
  updateCardBackStyle();
  updateCardLanguage();
  if (!highlight_) {
    Sprite* glow = Sprite::createWithSpriteFrameName(wordedFrameName(kCardHighlightPicture, language_));
    if (!glow) glow = Sprite::create();
    highlight_ = glow;
    const Size size = getContentSize();
    const Size own = glow->getContentSize();
    glow->setPosition(Vec2(size.width / 2, size.height / 2));
    // Stretches the glow over the card: an 80x100 glow on a 40x100 card scales by 0.5 and 1. A
    // glow without a picture has no size to divide by.
    if (own.width > 0 && own.height > 0) glow->setScale(size.width / own.width, size.height / own.height);
    glow->setVisible(false);
    addChild(glow, 1);
  }
}

void CardSprite::highlight(bool blink) {
  if (getState() != FaceUp || !highlight_) return;
  highlight_->setVisible(true);
  highlight_->stopAllActions();
  if (!blink) {
    highlight_->runAction(FadeIn::create(0));
    return;
  }
  // Five rounds of four quarter-second fades last 5 seconds and end faded out, yet the node stays
  // visible, so isHighlighted remains true until unHighlight.
  highlight_->runAction(Repeat::create(
      Sequence::create({FadeIn::create(0.25f), FadeOut::create(0.25f), FadeIn::create(0.25f), FadeOut::create(0.25f)}),
      5));
  // Relative moves that cancel out, 20 up and 20 down over 1.5 seconds in all, bring the card back
  // to where it began.
  Action* bob = runAction(Sequence::create(
      {MoveBy::create(0.25f, Vec2(0, 20)), DelayTime::create(1), MoveBy::create(0.25f, Vec2(0, -20))}));
  bob->setTag(kHighlightBobTag);
}

void CardSprite::unHighlight() {
  stopAllActions();
  if (highlight_) {
    highlight_->stopAllActions();
    highlight_->setVisible(false);
  }
}

bool CardSprite::isHighlighted() const { return highlight_ && highlight_->isVisible(); }

engine::core::Transformation CardSprite::getTransformation() const { return worldTransformation(this); }

}  // namespace vesko
