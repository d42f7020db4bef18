#include "engine/io/engine_components.h"

#include "engine/io/registry.h"

namespace engine {

void registerEngineComponents(Registry& registry) {
    (void)registry;
}

}  // namespace engine
