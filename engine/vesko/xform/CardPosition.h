#pragma once

#include "engine/core/TransformationArgumentProtocol.h"
#include "engine/vesko/CardTypes.h"

namespace engine::vesko::xform {

/// Asks a seat where it shows one card.
class CardPosition : public engine::core::TransformationArgumentProtocol {
 public:
  explicit CardPosition(const Card& card) : card_(card) {}

  const Card& getCard() const { return card_; }

 private:
  Card card_;
};

}  // namespace engine::vesko::xform
