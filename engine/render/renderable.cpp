/*
 * Numbers renderables from one shared counter as they are constructed, giving drawing its last
 * tie-break.
 */
#include "engine/render/renderable.h"

namespace engine {

namespace {
uint64_t nextCreationOrder() {
    static uint64_t next = 0;
    return next++;
}
}  // namespace

Renderable::Renderable() : creationOrder_(nextCreationOrder()) {}

}  // namespace engine
