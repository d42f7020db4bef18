#pragma once
// Decides once per scene load whether the animation on its object keeps playing: always the very
// first time, and afterwards only while the player owns at least one cloth. It waits for the hub.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class GameLevelController;

class HelpChecker : public engine::Component {
public:
    engine::Ref<GameLevelController> controller;

    void update() override;
};

}  // namespace game
