// Card sprites and their collections: which frame a card shows, redrawing when the
// styles change, the row's spacing, and placing a node at a world placement.

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/GameUtility.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/WordedPictures.h"
#include "platform/scene/SpriteFrame.h"
#include "Classes/interfaces/game-scene/TableServices.h"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.h"
#include "Classes/interfaces/game-scene/nodes/HandSorting.h"
#include "tests/table/TableFixture.h"

namespace vesko_test {
namespace {

using namespace platform;
using engine::vesko::Card;
using engine::vesko::CardCollection;
using vesko::CardSprite;
using vesko::CardSpriteCollection;

TEST(CardFrame, FacesBacksAndStyles) {
  // A card in state 1 shows its face, in the set picked by the front style. Card(86) is piece 5,
  // copy 1, colour 2 (5 * 16 + 1 * 4 + 2), and the colour ends its name, "Si-2". State 0, or no
  // card at all, gives the back numbered by the back style, whatever the front style is.
  struct Case {
    std::optional<Card> card;
    std::uint32_t state;
    std::uint64_t front, back;
    const char* frame;
  };
  const Case cases[] = {
      {Card(0), 1, 0, 0, "classic-card-C-0.png"},   {Card(86), 1, 1, 0, "normal-card-Si-2.png"},
      {Card(111), 1, 0, 1, "classic-card-S-3.png"}, {Card(111), 0, 0, 1, "card-back-1.png"},  // face down
      {std::nullopt, 1, 1, 0, "card-back-0.png"},  // no card
  };
  for (const Case& c : cases) EXPECT_EQ(CardSprite::frameNameFor(c.card, c.state, c.front, c.back), c.frame);
}

class Cards : public TableFixture {
 protected:
  CardSpriteCollection* row() {
    CardSpriteCollection* collection = CardSpriteCollection::create();
    Director::getInstance()->getRunningScene()->addChild(collection);
    return collection;
  }
  // The base fixture comes first, then an empty scene. The step of zero seconds lets the director
  // take it up, so that getRunningScene() returns it in the tests.
  void SetUp() override {
    TableFixture::SetUp();
    Director::getInstance()->runWithScene(Scene::create());
    step(0);
  }
};

TEST_F(Cards, ChangingTheStylesRedrawsEveryCardOnTheTableAtOnce) {
  // Neither sprite is added to the scene, so the redraw has to reach sprites without a parent too.
  // No step runs before the checks: the frame names change within setCardStyles itself.
  CardSprite* up = CardSprite::create(Card(16), true);
  CardSprite* down = CardSprite::create(Card(16), false);
  vesko::table::setCardStyles(1, 1);
  EXPECT_EQ(up->getFrameName(), "normal-card-M-0.png");
  EXPECT_EQ(down->getFrameName(), "card-back-1.png");
  vesko::table::setCardStyles(0, 0);
  EXPECT_EQ(up->getFrameName(), "classic-card-M-0.png");
}

// The card pictures carry the piece's name: every card, face up or down, and its
// highlight show the current language's picture and change at once with the language.
TEST_F(Cards, EveryCardShowsTheLanguagesPictureAndFollowsASwitch) {
  SpriteFrameCache& frames = SpriteFrameCache::getInstance();
  std::vector<CardSprite*> cards;
  // The second pass sets style 1 and so redraws the first four sprites as well. The checks below
  // therefore meet cards created in the current style beside cards that were changed to it.
  for (std::uint64_t front : {0u, 1u}) {
    vesko::table::setCardStyles(front, front);
    for (const auto& [card, faceUp] :
         {std::pair{Card(0), true}, {Card(86), true}, {Card(111), true}, {Card(40), false}}) {
      CardSprite* sprite = CardSprite::create(card, faceUp);
      Director::getInstance()->getRunningScene()->addChild(sprite);
      cards.push_back(sprite);
    }
  }
  step(0);
  // The face-down cards ignore this call, so they have no visible highlight and the child loop
  // above the checks finds nothing to compare.
  for (CardSprite* card : cards) card->highlight(false);
  // Each picture is compared with both languages' frames. If both names led to one picture, the
  // first comparison alone would pass in either language.
  auto expectAllIn = [&](vesko::Language language, vesko::Language other) {
    for (CardSprite* card : cards) {
      SCOPED_TRACE(card->getFrameName());
      EXPECT_EQ(card->getLanguage(), language);
      EXPECT_TRUE(
          card->isFrameDisplayed(frames.getSpriteFrameByName(vesko::wordedFrameName(card->getFrameName(), language))));
      EXPECT_FALSE(
          card->isFrameDisplayed(frames.getSpriteFrameByName(vesko::wordedFrameName(card->getFrameName(), other))));
      for (Node* child : card->getChildren()) {
        auto* glow = dynamic_cast<Sprite*>(child);
        if (glow == nullptr || !glow->isVisible()) continue;
        EXPECT_TRUE(
            glow->isFrameDisplayed(frames.getSpriteFrameByName(vesko::wordedFrameName("card-hilight.png", language))));
        EXPECT_EQ(glow->getTexture(), card->getTexture()) << "a card and its highlight draw from one texture";
      }
    }
  };
  expectAllIn(vesko::Language::Vietnamese, vesko::Language::English);
  vesko::LanguageSwitcher::getInstance()->changeLanguage(vesko::Language::English);
  expectAllIn(vesko::Language::English, vesko::Language::Vietnamese);
  vesko::table::setCardStyles(1, 0);  // a style change keeps the language
  expectAllIn(vesko::Language::English, vesko::Language::Vietnamese);
  vesko::LanguageSwitcher::getInstance()->changeLanguage(vesko::Language::Vietnamese);
  expectAllIn(vesko::Language::Vietnamese, vesko::Language::English);
}

TEST_F(Cards, HighlightingAFaceDownCardDoesNothing) {
  CardSprite* down = CardSprite::create(Card(5), false);
  Director::getInstance()->getRunningScene()->addChild(down);
  step(0);
  down->highlight(true);
  EXPECT_FALSE(down->isHighlighted());
  EXPECT_EQ(down->getNumberOfRunningActions(), 0u);
  // Turned up, the same sprite takes a highlight, so the refusal came from its state and left
  // nothing behind that blocks a later call.
  down->setState(CardSprite::FaceUp);
  down->highlight(false);
  EXPECT_TRUE(down->isHighlighted());
  down->unHighlight();
  EXPECT_FALSE(down->isHighlighted());
}

// The step is min(delta, (maxWidth - 40) / (cards - 1)). For 31 cards in 1000 the width leaves 960
// / 30 = 32, so the delta of 0.5 wins. For 3 cards in 20 it leaves -20 / 2 = -10: the step is not
// held at zero, and the second card lies left of the first.
TEST_F(Cards, TheStepIsTheSmallerOfTheLargestStepAndWhatTheWidthLeaves) {
  struct Case {
    int cards;
    float maxWidth, delta, step;
  };
  // Cards are 40 wide: with 11 of them in 300 the width leaves (300 - 40) / 10 = 26.
  const Case cases[] = {{11, 300, 40, 26}, {11, 300, 20, 20}, {31, 1000, 0.5f, 0.5f}, {3, 20, 35, -10}};
  for (const Case& c : cases) {
    CardSpriteCollection* collection = row();
    collection->setMaxWidth(c.maxWidth);
    collection->setMaxWidthDelta(c.delta);
    CardCollection cards;
    // Multiples of 3 keep the cards distinct, so the collection holds exactly as many as the case
    // asks for. The highest, 30 * 3 = 90, is still a valid card number.
    for (int i = 0; i < c.cards; ++i) cards.insert(Card(static_cast<std::uint32_t>(i * 3)));
    collection->setCardCollection(cards);
    collection->rearrange(0, CardSpriteCollection::getDefaultCardComparator());
    const auto& sprites = collection->getCardSprites();
    ASSERT_EQ(sprites.size(), static_cast<std::size_t>(c.cards));
    const float x0 = collection->getCardWrapper(sprites[0])->getPositionX();
    const float x1 = collection->getCardWrapper(sprites[1])->getPositionX();
    EXPECT_FLOAT_EQ(x0, 20.0f);
    EXPECT_NEAR(x1 - x0, c.step, 1e-4) << c.cards << " cards";
  }
}

TEST_F(Cards, OneCardSitsInTheMiddleOfItsOwnBoxAndIsNotSorted) {
  CardSpriteCollection* collection = row();
  collection->setInternalRotation(90);
  collection->addCard(Card(7));
  // With one card the row's formula would divide by cards - 1 = 0, so this case is separate: the
  // card goes to the centre of its turned box, (100 / 2, 40 / 2).
  collection->rearrange(0, CardSpriteCollection::getDefaultCardComparator());
  Node* wrapper = collection->getCardWrapper(collection->getCardSprites()[0]);
  // Turned by a quarter, the card is 100 wide and 40 high.
  EXPECT_NEAR(wrapper->getPositionX(), 50, 1e-3);
  EXPECT_NEAR(wrapper->getPositionY(), 20, 1e-3);
}

TEST_F(Cards, SettingACollectionKeepsTheSpritesOfKeptCardsAndHandlesAFullDeck) {
  CardSpriteCollection* collection = row();
  CardCollection deck;
  for (std::uint32_t n = 40; n < 71; ++n) deck.insert(Card(n));  // 31 cards, more than indexing reaches
  collection->setCardCollection(deck);
  EXPECT_EQ(collection->getCardSprites().size(), 31u);
  // The pointer is taken before the change. A match afterwards proves that the sprite of card 70
  // was kept and not made again, although the lowest card of the row went away.
  CardSprite* kept = collection->getCardSprite(Card(70));
  collection->setCardCollection(deck - CardCollection::ofCard(Card(40)));
  EXPECT_EQ(collection->getCardSprites().size(), 30u);
  EXPECT_EQ(collection->getCardSprite(Card(70)), kept);
  EXPECT_EQ(collection->getCardSprite(Card(40)), nullptr);
}

TEST_F(Cards, PlacingANodeAtOnceGivesItExactlyTheWorldPlacement) {
  // The parent's own offset, turn and scale make world and local values differ. A world rotation
  // of 75 under a parent at 30 needs a local 45, and a world scale of 0.6 under 0.5 needs a local
  // 1.2.
  Node* parent = Node::create();
  parent->setPosition(100, 50);
  parent->setRotation(30);
  parent->setScale(0.5f);
  Director::getInstance()->getRunningScene()->addChild(parent);
  CardSprite* card = CardSprite::create(Card(3), true);
  parent->addChild(card);
  const engine::core::Transformation target{75, 0.6f, 240, 160};
  vesko::transformNode(card, target, 0);
  const engine::core::Transformation got = card->getTransformation();
  EXPECT_NEAR(got.getWorldRotation(), 75, 1e-3);
  EXPECT_NEAR(got.getWorldScale(), 0.6f, 1e-4);
  EXPECT_NEAR(got.getWorldPositionX(), 240, 1e-2);
  EXPECT_NEAR(got.getWorldPositionY(), 160, 1e-2);
  LogCapture log;
  // This sprite has no parent. The call must leave its message in the log and return, and the
  // capture has to exist beforehand to see it.
  vesko::transformNode(CardSprite::create(), target, 0);
  EXPECT_TRUE(log.contains("Classes/GameUtility.cpp function:transformNode line:"));
}

// ---- the hand's order ----

TEST(HandOrder, InsideACombinationGroupSoldiersGoByAscendingNumber) {
  const CardCollection hand = CardCollection::of({0, 1, 2, 3});  // four soldiers of four colours
  const vesko::CombinationGroups groups(hand);
  for (std::uint32_t a = 0; a < 4; ++a)
    for (std::uint32_t b = 0; b < 4; ++b)
      if (groups.groupOf(Card(a)) == groups.groupOf(Card(b))) {
        // The pair a == b is checked as well: a < b is false there, so a card must not come before
        // itself, as a strict order for sorting requires.
        EXPECT_EQ(vesko::firstPassBefore(groups, Card(a), Card(b)), a < b) << a << " " << b;
      }
}

}  // namespace
}  // namespace vesko_test
