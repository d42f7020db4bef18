#pragma once
// The persistent hub: carries the production controllers (its children) across scene loads,
// plays the farm ambience, and fades the menu music out on the map. The normal game and the
// tutorial replay each have their own hub type, with the same behaviour.
#include "engine/core/ref.h"
#include "game/utility/singleton.h"

namespace game {

template <class T>
class Hub : public Singleton<T> {
public:
    engine::Ref<engine::GameObject> music;
    engine::Ref<engine::GameObject> sound;

    void start() override { bindPlayersAndStartAmbience(); }
    void fixedUpdate() override { controlVolumes(); }

private:
    void bindPlayersAndStartAmbience();
    void controlVolumes();
};

class GameFlowManager : public Hub<GameFlowManager> {};
class GameFlowManagerTutorial : public Hub<GameFlowManagerTutorial> {};

extern template class Hub<GameFlowManager>;
extern template class Hub<GameFlowManagerTutorial>;

}  // namespace game
