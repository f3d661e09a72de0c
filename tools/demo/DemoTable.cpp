/*
 * Runs a small playable table: it deals nine cards to each of four seats, lets the user tap cards
 * of the bottom hand up and down, and has the other three seats play a random card in turn on a
 * timer. init must set the seats and positions before building, and build the card layer and
 * status label before dealing, because each step uses what the earlier ones left. Dealt cards are
 * tracked in onTable_, with the user's also in hand_, and the opponents' plays in played_; a new
 * deal removes them all and starts over.
 */
#include "tools/demo/DemoTable.h"

#include <algorithm>
#include <numeric>

#include "platform/actions/EaseActions.h"
#include "platform/actions/InstantActions.h"
#include "platform/actions/IntervalActions.h"
#include "platform/audio/AudioEngineProtocol.h"
#include "platform/base/Random.h"
#include "platform/director/Director.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/EventListener.h"
#include "platform/events/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

namespace demo {

using namespace platform;

namespace {

constexpr int kCardsPerHand = 9;
// Delay between successive cards: the last of the 36 leaves after 35 * 0.06 = 2.1 seconds and
// lands at 2.45.
constexpr float kDealStep = 0.06f;
constexpr float kFlight = 0.35f;
const char* const kFont = "DejaVuSans.ttf";
const char* const kBoldFont = "DejaVuSans-Bold.ttf";
// Indexed by card / 16, which runs from 0 to 6 for the card numbers 0 to 111.
const char* const kPieceCodes[7] = {"C", "M", "P", "X", "T", "Si", "S"};
// The card pictures are drawn once per language; the demo's own words are Vietnamese,
// so its cards are the Vietnamese set (faces, backs and all from one sheet).
const char* const kBackFrame = "card-back-0-vi.png";

// Pitch and gain vary at random on each call, so a run of cards does not repeat one identical
// sound.
void playCardSound(const char* file, float lowPitch, float highPitch) {
  EffectParams params;
  params.pitch = randomFloat(lowPitch, highPitch);
  params.gain = randomFloat(0.9f, 1.2f);
  AudioEngine::getInstance().playEffect(file, params);
}

}  // namespace

Scene* DemoTable::createScene() {
  Scene* scene = Scene::create();
  scene->addChild(DemoTable::create());
  return scene;
}

// A table whose init fails is deleted here and not returned half built; a good one is handed over
// autoreleased, so the caller does not delete it.
DemoTable* DemoTable::create() {
  auto* table = new DemoTable();
  if (!table->init()) {
    delete table;
    return nullptr;
  }
  table->autorelease();
  return table;
}

// Expects 0 to 111. Card 37 has piece 2 and colour 1 and is not divisible by 3, so it becomes
// classic-card-P-1-vi.png. The copy is not part of the name, but it can change the style: of the
// equal cards 32, 36, 40 and 44, only 36 is drawn as normal.
std::string DemoTable::frontFrame(int card) {
  // Card numbers as the rules count them: piece * 16 + copy * 4 + colour.
  const int piece = card / 16, colour = card % 4;
  return std::string(card % 3 == 0 ? "normal-card-" : "classic-card-") + kPieceCodes[piece] + "-" +
         std::to_string(colour) + "-vi.png";
}

bool DemoTable::init() {
  if (!Node::init()) return false;
  Director* director = Director::getInstance();
  const Size visible = director->getVisibleSize();
  const Vec2 origin = director->getVisibleOrigin();
  setContentSize(visible);
  setPosition(origin);
  centre_ = {visible.width / 2, visible.height / 2 + 10};
  deckPosition_ = {visible.width / 2 - 120, visible.height / 2 + 10};
  // Seat 0 is the user at the bottom, followed by right, top and left. Each entry holds the middle
  // of the hand, the card rotation, the step from one card to the next, and the card scale.
  seats_ = {
      {{visible.width / 2, 48}, 0, {30, 0}, 0.72f},
      {{visible.width - 44, visible.height / 2 + 10}, -90, {0, 14}, 0.5f},
      {{visible.width / 2, visible.height - 58}, 180, {-14, 0}, 0.5f},
      {{44, visible.height / 2 + 10}, 90, {0, -14}, 0.5f},
  };
  buildTable();
  buildControls();

  auto* touch = EventListenerTouchOneByOne::create();
  touch->setSwallowTouches(true);
  touch->onTouchBegan = [this](Touch* t, Event*) {
    Sprite* card = cardAt(t->getLocation());
    // Returning false leaves the touch to other listeners; only a touch that hits a card is
    // claimed and swallowed.
    if (!card) return false;
    onHandTouched(card);
    return true;
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);

  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [](KeyCode key, Event*) {
    if (key == KeyCode::Back) Director::getInstance()->end();
  };
  director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

  schedule([this](float dt) { playFromOpponent(dt); }, 1.4f, "opponents");
  AudioEngine::getInstance().playBackgroundMusic("background.mp3", true);
  deal();
  return true;
}

void DemoTable::buildTable() {
  const Size size = getContentSize();
  addChild(LayerColor::create(Color4B(18, 82, 48, 255), size.width, size.height), -10);
  // The table's rim: a stretched panel picture, its middle tinted to the felt.
  if (auto* rim = Scale9Sprite::createWithSpriteFrameName("panel-frame.png")) {
    // The picture is 24 points wide, so a 4-point middle stretches while 10 points on each side
    // keep their shape, enough to cover its 8-point frame.
    rim->setCapInsets(Rect(10, 10, 4, 4));
    rim->setContentSize(Size(size.width - 150, size.height - 120));
    rim->setPosition(centre_);
    rim->setColor(Color3B(120, 200, 150));
    rim->setOpacity(90);
    addChild(rim, -9);
  }
  for (int i = 0; i < 8; ++i) {  // the deck: a few backs, each a little higher
    Sprite* back = Sprite::createWithSpriteFrameName(kBackFrame);
    if (!back) continue;
    back->setScale(0.6f);
    back->setPosition(deckPosition_ + Vec2(i * 0.6f, i * 0.8f));
    addChild(back, -5);
  }
  // Cards get a layer of their own at order 0, so however high they are stacked inside it they
  // stay above the felt and deck and below the labels and button at order 5.
  cardLayer_ = Node::create();
  addChild(cardLayer_, 0);
}

void DemoTable::buildControls() {
  const Size size = getContentSize();
  Label* title = Label::createWithTTF("Vesko · bàn chơi thử", kBoldFont, 15);
  title->setPosition(Vec2(size.width / 2, size.height - 12));
  title->setTextColor(Color4B(255, 236, 170, 255));
  title->enableShadow(Color4B(0, 0, 0, 160), Vec2(1, -1));
  addChild(title, 5);

  status_ = Label::createWithTTF("Chạm vào lá bài để chọn", kFont, 11);
  status_->setPosition(Vec2(size.width / 2, 110));
  status_->enableOutline(Color4B(0, 40, 20, 255), 1);
  addChild(status_, 5);

  ui::Button* button =
      ui::Button::create("btn-default.png", "btn-default-pressed.png", "", ui::Widget::TextureResType::Plist);
  button->setScale9Enabled(true);
  button->setContentSize(Size(88, 30));
  button->setTitleText("Chia lại");
  button->setTitleFontName(kBoldFont);
  button->setTitleFontSize(13);
  button->setPosition(Vec2(size.width - 56, 24));
  button->addClickEventListener([this](Ref*) {
    AudioEngine::getInstance().playEffect("button_click.mp3");
    deal();
  });
  addChild(button, 5);
}

void DemoTable::deal() {
  ++dealRound_;
  // The user's cards are in onTable_ as well, so hand_ only needs clearing.
  for (Sprite* s : onTable_) s->removeFromParent();
  for (Sprite* s : played_) s->removeFromParent();
  onTable_.clear();
  played_.clear();
  hand_.clear();

  // Seven pieces of four copies in four colours make 112 cards, numbered as frontFrame reads them.
  std::vector<int> deck(112);
  std::iota(deck.begin(), deck.end(), 0);
  std::shuffle(deck.begin(), deck.end(), getRandomEngine());
  // Only the first nine entries are used, as seat 0's faces; the other seats are dealt backs
  // without a card number.
  std::sort(deck.begin(), deck.begin() + kCardsPerHand);  // the user's hand, in card order
  AudioEngine::getInstance().playEffect("card_shuffle.mp3");

  for (int i = 0; i < kCardsPerHand * 4; ++i) {
    // Deals round the table one card at a time: i = 5 is the second card (slot 1) of seat 1.
    const int seatIndex = i % 4, slot = i / 4;
    const Seat& seat = seats_[seatIndex];
    Sprite* card = Sprite::createWithSpriteFrameName(kBackFrame);
    card->setScale(0.6f);
    // Just above the top back of the deck, which sits at an offset of (4.2, 5.6).
    card->setPosition(deckPosition_ + Vec2(5, 6));
    cardLayer_->addChild(card, i);
    onTable_.push_back(card);
    // Centres the hand on the seat: slots 0 to 8 lie -4 to +4 steps from the middle, so the user's
    // cards span 120 points either way.
    const Vec2 target = seat.position + seat.step * (slot - (kCardsPerHand - 1) / 2.0f);
    const std::string face = seatIndex == 0 ? frontFrame(deck[slot]) : std::string();
    auto* land = CallFunc::create([card, face] {
      playCardSound("card_drawn.mp3", 0.7f, 1.5f);
      // This runs on landing, so getScaleY gives the seat's final scale and not the 0.6 the card
      // left the deck with. Only the width is squeezed to zero, and the picture changes while the
      // card is edge-on and cannot be seen.
      if (!face.empty()) {
        // Turn the card over: squeeze, change the picture, open up again.
        card->runAction(Sequence::create({ScaleTo::create(0.08f, 0.0f, card->getScaleY()),
                                          CallFunc::create([card, face] { card->setSpriteFrame(face); }),
                                          ScaleTo::create(0.08f, card->getScaleY(), card->getScaleY())}));
      }
    });
    // Move, turn and resize run together and last equally long, so land starts only when the card
    // is at rest. The extra 360 degrees add a full spin without changing the final angle.
    card->runAction(Sequence::create(
        {DelayTime::create(i * kDealStep),
         Spawn::create({easeOut(MoveTo::create(kFlight, target), 2.0f), RotateTo::create(kFlight, seat.rotation + 360),
                        ScaleTo::create(kFlight, seat.scale)}),
         land}));
    // Added in slot order, left to right, which cardAt relies on to find the front-most card.
    if (seatIndex == 0) hand_.push_back(card);
  }
  if (status_) status_->setString("Ván " + std::to_string(dealRound_) + " · chạm vào lá bài để chọn");
}

void DemoTable::playFromOpponent(float) {
  if (onTable_.empty()) return;
  const Seat& seat = seats_[nextPlayer_];
  // Drawn at random, not taken from the dealt cards, so it can repeat a card already in view, and
  // the opponent's row of backs does not shrink.
  const int cardNumber = randomInt(0, 111);
  Sprite* card = Sprite::createWithSpriteFrameName(frontFrame(cardNumber));
  if (!card) return;
  card->setScale(seat.scale);
  card->setRotation(seat.rotation);
  card->setPosition(seat.position);
  // Starts at 100 to lie over the dealt cards, which use 0 to 35.
  cardLayer_->addChild(card, 100 + static_cast<int>(played_.size()));
  const Vec2 spot = centre_ + Vec2(randomFloat(-30, 30), randomFloat(-12, 12));
  card->runAction(
      Sequence::create({Spawn::create({easeOut(MoveTo::create(0.4f, spot), 2.0f),
                                       RotateTo::create(0.4f, randomFloat(-25, 25)), ScaleTo::create(0.4f, 0.7f)}),
                        CallFunc::create([] { playCardSound("card_played.mp3", 0.95f, 1.1f); })}));
  // Older played cards fade and tint towards the felt, then leave.
  for (Sprite* old : played_)
    old->runAction(Spawn::create({FadeTo::create(0.4f, 150), TintTo::create(0.4f, 180, 200, 190)}));
  // Added after the fading loop, so the new card keeps its full colour until the next play.
  played_.push_back(card);
  // Keeps the five latest cards. The oldest leaves the list at once but removes itself from the
  // layer only after its fade, so a deal in that time does not touch it.
  if (played_.size() > 5) {
    played_.front()->runAction(Sequence::create({FadeOut::create(0.3f), RemoveSelf::create()}));
    played_.erase(played_.begin());
  }
  // Cycles 1, 2, 3, 1 and never gives 0, the user's seat.
  nextPlayer_ = nextPlayer_ % 3 + 1;
}

Sprite* DemoTable::cardAt(Vec2 worldPoint) const {
  // The front-most card under the point: hands overlap to the right.
  for (auto it = hand_.rbegin(); it != hand_.rend(); ++it) {
    Sprite* card = *it;
    // In the card's own space its scale, rotation and current position are already undone, so a
    // raised card is hit where it is shown and the plain content size serves as bounds.
    const Vec2 local = card->convertToNodeSpace(worldPoint);
    const Size size = card->getContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return card;
  }
  return nullptr;
}

void DemoTable::onHandTouched(Sprite* card) {
  // The tag holds the selection: 1 for a raised card, any other value for one lying in the row.
  const bool raised = card->getTag() == 1;
  card->setTag(raised ? 0 : 1);
  card->stopAllActions();
  // The height comes from the seat, not from the card, so tapping during a move cannot make the
  // card drift: it ends at 48 or at 62. The x stays as it is, since taps move a card only
  // vertically.
  const Vec2 home{card->getPositionX(), seats_[0].position.y};
  card->runAction(easeOut(MoveTo::create(0.12f, raised ? home : home + Vec2(0, 14)), 2.0f));
  card->setColor(raised ? Color3B::WHITE : Color3B(255, 244, 200));
  playCardSound("card_played.mp3", 1.2f, 1.3f);
  int selected = 0;
  // Counted afresh from the tags, so there is no separate counter to reset on a new deal.
  for (Sprite* c : hand_) selected += c->getTag() == 1;
  if (status_) status_->setString(selected ? "Đã chọn " + std::to_string(selected) + " lá" : "Chạm vào lá bài để chọn");
}

}  // namespace demo
