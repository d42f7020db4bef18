#pragma once
// The draws and clocks the farm's animals and props live by, as their rules are written: "an
// integer from a to b" includes both ends, "a real between a and b" too.
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace game::farm {

inline int integerFrom(int low, int high) { return engine::Engine::get().random().range(low, high + 1); }
inline float realBetween(float low, float high) { return engine::Engine::get().random().range(low, high); }
inline float sceneTime() { return static_cast<float>(engine::Time::sceneTime()); }
inline float gameTime() { return static_cast<float>(engine::Time::gameTime()); }

// Mirrors an animal left to right, with whatever it carries (a sheep's eyes), by its scale.
inline void mirror(engine::GameObject& animal, bool mirrored) {
    engine::Vec3 scale = animal.transform().localScale();
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    animal.transform().setLocalScale(scale);
}
inline bool mirrored(const engine::GameObject& animal) { return animal.transform().localScale().x < 0.0f; }

}  // namespace game::farm
