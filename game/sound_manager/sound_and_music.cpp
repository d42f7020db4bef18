/*
 * Sets the application's frame-rate target when the persistent object starts.
 */
#include "game/sound_manager/sound_and_music.h"

#include "engine/core/engine.h"

namespace game {

void SoundAndMusic::start() { engine::Engine::get().setTargetFrameRate(kTargetFrameRate); }

}  // namespace game
