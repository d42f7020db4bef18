/*
 * Runs the coin label from the sale to its removal. onEnable fixes the target height and frees the
 * label from its customer; update then raises it each frame, fades it near the top and destroys it
 * on arrival.
 */
#include "game/store/coin_earn_anim.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/utility/move_towards.h"

namespace game {
namespace {

template <class R>
void fadeTowardClear(R* renderer, float fraction) {
    if (renderer) renderer->color.a = std::clamp(engine::lerp(renderer->color.a, 0.0f, fraction), 0.0f, 1.0f);
}

}  // namespace

// Once, when the shelf switches it on: it leaves its customer (keeping its place) so that it
// stays where the sale was made, and shows its coin and its text.
void CoinEarnAnim::onEnable() {
    // Enabling the label again must not move the target up by another half unit.
    if (detached_) return;
    detached_ = true;
    lastPosition = transform().position() + engine::Vec3(0.0f, kRise, 0.0f);
    gameObject().setParent(nullptr, true);
    if (auto* coin = gameObject().getComponent<engine::SpriteRenderer>()) coin->setEnabled(true);
    if (engine::GameObject* label = gameObject().child(0)) {
        label->setActive(true);
        if (auto* text = label->getComponent<engine::TextMesh>()) text->setEnabled(true);
    }
}

void CoinEarnAnim::update() {
    const engine::Vec3 at = transform().position();
    if (distance(at, lastPosition) < kArrivalDistance) {
        engine::Engine::get().scene().destroy(&gameObject());
        return;
    }
    transform().setPosition(moveTowards(at, lastPosition, kRiseSpeed * engine::Time::deltaTime()));
    if (distance(transform().position(), lastPosition) < kFadeFrom) fade();
}

void CoinEarnAnim::fade() {
    const float fraction = engine::Time::deltaTime() * kFadeRate;
    fadeTowardClear(gameObject().getComponent<engine::SpriteRenderer>(), fraction);
    if (engine::GameObject* label = gameObject().child(0))
        fadeTowardClear(label->getComponent<engine::TextMesh>(), fraction);
}

}  // namespace game
