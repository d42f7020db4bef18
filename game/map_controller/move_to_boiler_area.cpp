/*
 * Moves the object a fraction of the remaining way to endPosition on each update, and once it is
 * within kArrivalDistance resets it and switches it off. The caller must set parent and moveSpeed
 * before activating it.
 */
#include "game/map_controller/move_to_boiler_area.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"

namespace game {

void MoveToBoilerArea::start() { startPosition = transform().localPosition(); }

void MoveToBoilerArea::update() {
    const engine::Vec3 p = transform().localPosition();
    if (distance(p, endPosition) < kArrivalDistance) {
        settleUnderPlot();
        return;
    }
    // The clamp stops a long frame from overshooting. With a delta of 0.02 and a speed of 1.5, k
    // is 0.03, so 100 units left shrink to 97.
    const float k = std::clamp(engine::Time::deltaTime() * moveSpeed, 0.0f, 1.0f);
    transform().setLocalPosition(p + (endPosition - p) * k);  // eases out near the boiler
}

void MoveToBoilerArea::settleUnderPlot() {
    transform().setLocalPosition(startPosition);
    gameObject().setParent(parent.get(), true);
    if (auto* particles = gameObject().getComponent<engine::ParticleSystem>()) {
        particles->startColor = engine::Color::white();
        particles->clear();  // the trail ends here, and no old puff shows at the next harvest
        if (particles->material) particles->material->setColor(engine::Material::kBaseColor, engine::Color::white());
    }
    gameObject().setActive(false);
}

}  // namespace game
