#pragma once
// The store's components, also the help scene's shelf and scene controller.
#include "engine/io/registry.h"

namespace game {

void registerStore(engine::Registry& registry);

}  // namespace game
