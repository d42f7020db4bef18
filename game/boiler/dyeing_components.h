#pragma once
// The dye house's components, with their fields for scene data and the checker.
#include "engine/io/registry.h"

namespace game {

void registerDyeing(engine::Registry& registry);

}  // namespace game
