/*
 * Decides and makes one tap at a time for seat 0. act checks that it is this seat's turn and picks
 * playing or claiming by the button on show. Both paths read the selection from the seat again on
 * each call, so a move of several taps is finished over several calls. The taps go out through the
 * function given at construction, in world coordinates.
 */
#include "game/ScriptedUser.h"

#include "Classes/interfaces/game-scene/TableServices.h"
#include "engine/vesko/Controller.h"
#include "engine/vesko/command/Commands.h"
#include "platform/ui/Button.h"

namespace game {

using namespace platform;
using engine::vesko::Card;
using engine::vesko::CardCollection;

namespace {
Rect worldBox(const Node* node) {
  const Size s = node->getContentSize();
  return node->getNodeToWorldTransform().apply(Rect(0, 0, s.width, s.height));
}
}  // namespace

Vec2 ScriptedUser::centreOf(const Node* node) {
  const Rect box = worldBox(node);
  return {box.getMidX(), box.getMidY()};
}

Vec2 ScriptedUser::tapPointOf(const vesko::UserPlayer* seat, const vesko::CardSprite* sprite) {
  const auto& sprites = seat->getHoldingCollection()->getCardSprites();
  const Rect box = worldBox(sprite);
  const bool last = !sprites.empty() && sprites.back() == sprite;
  // For a card whose box starts at x 100 and is 80 wide, the tap lands at x 102, or at 140 when it
  // is the last card and nothing covers it.
  return last ? Vec2(box.getMidX(), box.getMidY()) : Vec2(box.getMinX() + 2, box.getMidY());
}

bool ScriptedUser::shown(const Node* node) {
  for (const Node* n = node; n; n = n->getParent())
    if (!n->isVisible()) return false;
  // For a null node the loop does not run, and this gives false.
  return node != nullptr;
}

bool ScriptedUser::press(const ui::Button* button) {
  // shown comes first because it also rejects a null button before isEnabled is called on it.
  if (!shown(button) || !button->isEnabled()) return false;
  tap_(centreOf(button));
  ++buttonPresses_;
  return true;
}

bool ScriptedUser::tapCard(vesko::UserPlayer* seat, const Card& card) {
  vesko::CardSprite* sprite = seat->getHoldingCollection()->getCardSprite(card);
  if (!sprite) return false;
  tap_(tapPointOf(seat, sprite));
  ++cardTaps_;
  return true;
}

bool ScriptedUser::act(vesko::UserPlayer* seat) {
  engine::vesko::Controller* controller = vesko::table::currentController();
  const engine::vesko::State* state = controller ? controller->getCurrentState() : nullptr;
  if (!seat || !state || state->isOver() || state->getNextPlayerIndex() != 0) return false;
  if (!shown(seat->getHoldingCollection())) return false;
  // Which button is visible tells the kind of decision; play is looked at before pass.
  if (shown(seat->getPlayButton())) return actOnPlay(seat);
  if (shown(seat->getPassButton())) return actOnClaim(seat, *state);
  return false;
}

bool ScriptedUser::actOnPlay(vesko::UserPlayer* seat) {
  // Succeeds only once the button is enabled; until then the loop below looks for the first card
  // the rules accept and taps it.
  if (press(seat->getPlayButton())) return true;
  engine::vesko::Controller* controller = vesko::table::currentController();
  for (vesko::CardSprite* sprite : seat->getHoldingCollection()->getCardSprites()) {
    if (!sprite->getCard()) continue;
    if (controller->canProcessCommand(engine::vesko::command::Play(*sprite->getCard()))) {
      if (sprite->getTag() == vesko::UserPlayer::kSelectedTag) return false;  // selected but not yet legal: wait
      return tapCard(seat, *sprite->getCard());
    }
  }
  return false;
}

bool ScriptedUser::actOnClaim(vesko::UserPlayer* seat, const engine::vesko::State& state) {
  std::optional<CardCollection> wanted;
  if (claims_ && !(abandoned_ && *abandoned_ == state)) {
    state.findSubmitActions([&](const engine::vesko::Action& action) {
      if (!wanted && action.getType() == engine::vesko::Action::Type::Submit) {
        // Keeps the first claim offered, less the card being claimed, which is not in the hand:
        // {A, B, C} claiming B needs {A, C} selected.
        wanted = action.getCollection() - CardCollection::ofCard(action.getCard());
      }
    });
  }
  CardCollection selected;
  for (const Card& c : seat->getSelectedCards()) selected.insert(c);
  if (wanted) {
    // Toggle one card at a time towards the claim's cards.
    const CardCollection extra = selected - *wanted, missing = *wanted - selected;
    // With {A, D} selected and {A, C} wanted, the first call taps D, the second taps C and the
    // third presses submit.
    if (extra.size() > 0) return tapCard(seat, extra[0]);
    if (missing.size() > 0) return tapCard(seat, missing[0]);
    if (press(seat->getSubmitButton())) return true;
    // The seat keeps this claim from the user now (the leader's rule): give it up.
    abandoned_ = state;
  }
  // No claim (or the seat's own rule forbids it now): clear the selection, then pass.
  if (selected.size() > 0) return tapCard(seat, selected[0]);
  // Reached only with nothing selected, since each selected card takes a call of its own to clear.
  return press(seat->getPassButton());
}

}  // namespace game
