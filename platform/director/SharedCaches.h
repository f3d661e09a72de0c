#pragma once

namespace platform {

// Hands back everything the engine's shared caches hold, in the order their holdings
// depend on each other: the autoreleased objects of the last frame first (they may be
// the last holders of nodes that use frames), then the sprite frames (they hold
// textures), then the textures, and last whatever those releases autoreleased. The
// caches themselves are never destroyed, so releases during static destruction stay
// safe, and they work again afterwards (a test may start a new run). The director
// calls this when a run ends, after its scenes are gone, so the process exits with
// every object released and leak checking can stay on.
void releaseSharedCaches();

}  // namespace platform
