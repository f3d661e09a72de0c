#pragma once

#include "engine/core/PlayerIndexProtocol.h"
#include "engine/core/Transformation.h"
#include "engine/core/TransformationProtocol.h"

namespace engine::core {

namespace detail {

/// The card-type-free face of a seat object; the controller manager keeps these.
class CardPlayerProtocolBase : public PlayerIndexProtocol, public TransformationProtocol {
 public:
  ~CardPlayerProtocolBase() override = default;
};

}  // namespace detail

/// A seat of the table as the dealing and the card animations see it.
template <class CardType>
class CardPlayerProtocol : public detail::CardPlayerProtocolBase {
 public:
  ~CardPlayerProtocol() override = default;

  virtual void onDealingCardStarted() = 0;
  virtual void onDealingCardFinished() = 0;
  /// Where this seat shows the given card (or its back).
  virtual Transformation getCardTransformation(const CardType& card) const = 0;
  virtual void onCardDealt(unsigned int index, const CardType& card) = 0;
};

}  // namespace engine::core
