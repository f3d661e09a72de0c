#pragma once
// A person at the bottom seat who only plays by touch: whenever the seat shows its
// buttons it taps a legal card (or the cards of a legal claim) and then the button,
// passing when no claim can be made. Tests of the table and of the screens around it
// use it to play whole games through the same input path as a mouse.

#include <functional>

#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"
#include "engine/vesko/State.h"
#include "platform/base/Geometry.h"

namespace vesko_test {

class ScriptedUser {
 public:
  // `tap` presses and releases at a point in design (world) coordinates.
  explicit ScriptedUser(std::function<void(platform::Vec2)> tap) : tap_(std::move(tap)) {}

  // Looks at the seat once and makes at most one tap; true when it tapped.
  bool act(vesko::UserPlayer* seat);

  int buttonPresses() const { return buttonPresses_; }
  int cardTaps() const { return cardTaps_; }
  // Claims are made when they can be (else only passes).
  void setClaims(bool claims) { claims_ = claims; }

  // Where a person taps to hit this hand card: the strip the next card leaves uncovered.
  static platform::Vec2 tapPointOf(const vesko::UserPlayer* seat, const vesko::CardSprite* sprite);
  static platform::Vec2 centreOf(const platform::Node* node);

 private:
  bool tapCard(vesko::UserPlayer* seat, const engine::vesko::Card& card);
  bool press(platform::ui::Button* button);
  bool actOnPlay(vesko::UserPlayer* seat, const engine::vesko::State& state);
  bool actOnClaim(vesko::UserPlayer* seat, const engine::vesko::State& state);

  std::function<void(platform::Vec2)> tap_;
  int buttonPresses_ = 0;
  int cardTaps_ = 0;
  bool claims_ = true;
  // The decision whose claim the seat refused; passed on instead.
  const engine::vesko::State* abandoned_ = nullptr;
};

}  // namespace vesko_test
