#pragma once
// A person at the bottom seat who only plays by touch: whenever the seat shows its
// buttons it taps a legal card (or the cards of a legal claim) and then the button,
// passing when no claim can be made. The program's scripted session plays its games
// with it, and the tests of the table and the screens around it play whole games
// with it, both through the same input path as a mouse.

#include <functional>
#include <optional>

#include "Classes/interfaces/game-scene/nodes/UserPlayer.h"
#include "engine/vesko/State.h"
#include "platform/base/Geometry.h"

namespace game {

class ScriptedUser {
 public:
  // `tap` presses and releases at a point in design (world) coordinates.
  explicit ScriptedUser(std::function<void(platform::Vec2)> tap) : tap_(std::move(tap)) {}

  // Looks at the seat once and makes at most one tap; true when it tapped.
  bool act(vesko::UserPlayer* seat);
  // Taps the button's centre when a person could (shown on screen and enabled).
  bool press(const platform::ui::Button* button);

  int buttonPresses() const { return buttonPresses_; }
  int cardTaps() const { return cardTaps_; }
  // Claims are made when they can be (else only passes).
  void setClaims(bool claims) { claims_ = claims; }

  // Where a person taps to hit this hand card: the strip the next card leaves uncovered.
  static platform::Vec2 tapPointOf(const vesko::UserPlayer* seat, const vesko::CardSprite* sprite);
  static platform::Vec2 centreOf(const platform::Node* node);
  // The node and every parent are visible (false for none).
  static bool shown(const platform::Node* node);

 private:
  bool tapCard(vesko::UserPlayer* seat, const engine::vesko::Card& card);
  bool actOnPlay(vesko::UserPlayer* seat);
  bool actOnClaim(vesko::UserPlayer* seat, const engine::vesko::State& state);

  std::function<void(platform::Vec2)> tap_;
  int buttonPresses_ = 0;
  int cardTaps_ = 0;
  bool claims_ = true;
  // The decision whose claim the seat refused; passed on instead.
  std::optional<engine::vesko::State> abandoned_;
};

}  // namespace game
