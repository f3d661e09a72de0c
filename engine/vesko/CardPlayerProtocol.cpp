/*
 * Resolves a placement request by the argument's runtime type, handing its card on to
 * getCardTransformation.
 */
#include "engine/vesko/CardPlayerProtocol.h"

#include <stdexcept>

#include "engine/vesko/xform/CardPosition.h"

namespace engine::vesko {

engine::core::Transformation CardPlayerProtocol::getTransformation(
    const engine::core::TransformationArgumentProtocol& argument) const {
  // The pointer cast yields null on a mismatch, where a reference cast would throw std::bad_cast.
  if (const auto* position = dynamic_cast<const xform::CardPosition*>(&argument)) {
    return getCardTransformation(position->getCard());
  }
  throw std::runtime_error("card_player_protocol");
}

}  // namespace engine::vesko
