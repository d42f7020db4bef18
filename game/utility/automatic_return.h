#pragma once
// How a finished mini-game goes back: it asks the router of its scene for "Map_", the marked
// automatic return, after letting the player enjoy the finish for a moment.
#include "engine/core/sequence.h"

namespace game {

inline constexpr float kFinishShownSeconds = 2.0f;

// Waits kFinishShownSeconds, then asks the router on "Main Camera" for "Map_" (no router: nothing).
engine::Sequence returnToMapAfterFinish();

}  // namespace game
