#pragma once

#include "engine/core/CardPlayerProtocol.h"
#include "engine/vesko/CardTypes.h"

namespace engine::vesko {

/// A seat of this game's table. The only placement question a seat answers is where
/// it shows a card (`xform::CardPosition`); any other question throws
/// `std::runtime_error` ("card_player_protocol").
class CardPlayerProtocol : public engine::core::CardPlayerProtocol<Card> {
 public:
  engine::core::Transformation getTransformation(
      const engine::core::TransformationArgumentProtocol& argument) const override;
};

}  // namespace engine::vesko
