#include "game/utility/checkpoint.h"

#include "engine/core/engine.h"

namespace game {
namespace {

void saveEverything() {
    for (SavingComponent* saver : engine::Engine::get().scene().findAllComponents<SavingComponent>())
        saver->save();
}

}  // namespace

void markProgress() {
    if (!engine::Engine::running()) return;
    static long scheduledFrame = -1;  // one checkpoint per frame, however many changes it saw
    if (scheduledFrame == engine::Engine::frameCount()) return;
    scheduledFrame = engine::Engine::frameCount();
    engine::Engine::get().callAtFrameEnd(saveEverything);
}

}  // namespace game
