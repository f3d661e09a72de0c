#pragma once
// The demo table: a felt table with a deck, four seats and cards dealt to them with
// actions; the bottom hand is face up and its cards rise when clicked; the opponents
// keep playing cards to the centre; a button deals again.

#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace platform {
class Sprite;
class Label;
}  // namespace platform

namespace demo {

class DemoTable : public platform::Node {
 public:
  static platform::Scene* createScene();
  static DemoTable* create();
  bool init() override;

  // Clears the table and deals four hands again.
  void deal();
  std::size_t cardsInHand() const { return hand_.size(); }

 private:
  struct Seat {
    platform::Vec2 position;  // centre of the hand
    float rotation = 0;  // degrees, clockwise
    platform::Vec2 step;  // between neighbouring cards
    float scale = 0.6f;
  };

  void buildTable();
  void buildControls();
  void playFromOpponent(float dt);
  void onHandTouched(platform::Sprite* card);
  platform::Sprite* cardAt(platform::Vec2 worldPoint) const;
  static std::string frontFrame(int card);

  std::vector<Seat> seats_;
  std::vector<platform::Sprite*> hand_;  // the bottom seat's cards, left to right
  std::vector<platform::Sprite*> onTable_;  // every card the deal made
  std::vector<platform::Sprite*> played_;  // cards played to the centre
  platform::Node* cardLayer_ = nullptr;
  platform::Label* status_ = nullptr;
  platform::Vec2 deckPosition_;
  platform::Vec2 centre_;
  int dealRound_ = 0;
  int nextPlayer_ = 1;
};

}  // namespace demo
