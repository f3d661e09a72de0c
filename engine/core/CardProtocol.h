#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Transformation.h"

namespace engine::core {

/// One card as the table shows it: face down (0) or face up (1), and the card, which
/// may be absent (then the back is shown). Changes call the hooks; equal values do not.
template <class CardType>
class CardProtocol {
 public:
  static constexpr std::uint32_t FaceDown = 0;
  static constexpr std::uint32_t FaceUp = 1;

  virtual ~CardProtocol() = default;

  std::uint32_t getState() const { return state_; }
  void setState(std::uint32_t state) {
    if (state == state_) return;
    state_ = state;
    onCardStateChanged();
  }
  const std::optional<CardType>& getCard() const { return card_; }
  void setCard(const std::optional<CardType>& card) {
    if (card == card_) return;
    card_ = card;
    onCardChanged();
  }

  virtual Transformation getTransformation() const = 0;
  virtual void onCardChanged() = 0;
  virtual void onCardStateChanged() = 0;

 private:
  std::uint32_t state_ = FaceDown;
  std::optional<CardType> card_;
};

}  // namespace engine::core
