#pragma once
// What the map tells a player beyond the counts: upgrade prices and the words of a refusal, the
// pen's picture, the pen's countdown in its refusal bubble, words kept on the screen.
// Presentation only.
#include "engine/io/registry.h"

namespace game {

void registerFeedback(engine::Registry& registry);

}  // namespace game
