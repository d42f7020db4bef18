#pragma once
#include "engine/io/registry.h"

namespace game {

// The guided tutorial on the map and its tween.
void registerTutorial(engine::Registry& registry);

}  // namespace game
