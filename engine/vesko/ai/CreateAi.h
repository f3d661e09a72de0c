#pragma once

#include "engine/core/GenericAi.h"
#include "engine/vesko/State.h"
#include "engine/vesko/ai/Parameter.h"

namespace engine::vesko {

/// A computer move computation configured by `parameter`: tree count × searches per
/// tree independent searches, voted on by the hash of their answers.
engine::core::GenericAi<State> createAi(const Parameter& parameter);

} // namespace engine::vesko
