#pragma once
#include "engine/io/registry.h"

namespace game {

// The help scene: the order board, the delivery van, its wheels and the help check.
void registerHelp(engine::Registry& registry);

}  // namespace game
