#pragma once
// One live instance per concrete type. A persistent singleton survives scene loads and discards
// the copies that later scenes bring along; discarding happens at once, in the copy's awake, so
// nothing finds the copy by name and its children never start.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
public:
    inline static engine::Ref<T> instance;
    bool isPersistant = false;

    void awake() override { registerInstance(); }

protected:
    virtual void registerInstance() {
        T* self = static_cast<T*>(this);
        if (!isPersistant) {
            instance = self;
            return;
        }
        if (instance && instance.get() != self && !instance->gameObject().isBeingDestroyed())
            scene().destroy(&gameObject());
        else
            instance = self;
        scene().dontDestroyOnLoad(&gameObject());
    }
};

}  // namespace game
