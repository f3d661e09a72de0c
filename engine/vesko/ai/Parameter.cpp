/*
 * Turns a thinking time, and optionally a difficulty, into search parameters, the second overload
 * refining the result of the first.
 */
#include "engine/vesko/ai/Parameter.h"

#include "engine/vesko/ai/Difficulty.h"

#include <algorithm>
#include <cmath>

namespace engine::vesko {

// A negative budget becomes 0. The searches per tree grow with the fourth root: 100 ms gives 3.16,
// cut to 3, and 500 ms gives 4.
Parameter makeParameter(std::int64_t budget) {
  Parameter parameter;
  parameter.timeLimit = std::max<std::int64_t>(budget, 0);
  parameter.treeCount = DefaultTreeCount;
  // Below 1 ms the fourth root truncates to 0, which would leave no search to vote.
  parameter.searchesPerTree =
      std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::pow(static_cast<double>(parameter.timeLimit), 0.25)));
  parameter.iterationLimit = DefaultIterationLimit;
  return parameter;
}

}  // namespace engine::vesko

namespace engine::vesko {

Parameter makeParameter(std::int64_t budget, std::size_t difficulty) {
  // Throws for an unknown difficulty. The profile's budgetFactor is not applied here; the caller's
  // budget stands.
  const DifficultyProfile& profile = getDifficultyProfile(difficulty);
  Parameter parameter = makeParameter(budget);
  parameter.iterationLimit = profile.iterationLimit;
  parameter.explorationConstant = profile.explorationConstant;
  parameter.greedyPlayoutShare = profile.greedyPlayoutShare;
  return parameter;
}

}  // namespace engine::vesko
