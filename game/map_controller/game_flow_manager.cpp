/*
 * Starts the farm ambience once when the hub starts, then adjusts two volumes on every fixed
 * update according to the active scene. On the map the ambience rises while the menu music falls;
 * elsewhere the ambience falls, and the music is restarted only in "Main".
 */
#include "game/map_controller/game_flow_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "game/sound_manager/music_manager.h"
#include "game/sound_manager/sound_manager.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr const char* kAmbience = "a_sounds/farm";
constexpr float kFadePerSecond = 3.0f;

void playAmbience(engine::AudioSource& ambience) {
    ambience.clip = engine::AudioClip::load(kAmbience);
    ambience.play();
}

}  // namespace

template <class T>
void Hub<T>::bindPlayersAndStartAmbience() {
    music = find("Music");
    sound = find("Sound");
    if (auto* ambience = this->gameObject().template getComponent<engine::AudioSource>();
        ambience && soundActive<SoundManager>(sound))
        playAmbience(*ambience);
}

template <class T>
void Hub<T>::controlVolumes() {
    // With a time step of 0.02 seconds this is 0.06, so a full fade takes about 17 updates, a
    // third of a second.
    const float step = kFadePerSecond * engine::Time::deltaTime();
    const bool onMap = activeScene() == "Map";

    auto* ambience = this->gameObject().template getComponent<engine::AudioSource>();
    if (ambience && soundActive<SoundManager>(sound)) {
        if (!ambience->isPlaying())
            playAmbience(*ambience);
        else if (onMap && ambience->volume < 1.0f)
            ambience->volume += step;
        else if (!onMap && ambience->volume > 0.0f)
            ambience->volume -= step;
    }

    auto* track = music ? music->template getComponent<engine::AudioSource>() : nullptr;
    if (!track) return;
    if (onMap) {
        if (track->isPlaying() && track->volume > 0.0f) {
            track->volume -= step;
            // Stopping the track at the end of the fade is what lets the "Main" branch below see
            // it as not playing and start it again.
            if (track->volume <= 0.0f) track->stop();
        }
    } else if (activeScene() == "Main" && !track->isPlaying()) {
        // The fade left the volume at zero or below, so it has to be restored before the music
        // plays.
        track->volume = 1.0f;
        if (auto* manager = music->template getComponent<MusicManager>()) manager->PlaySound(0);
    }
}

// The method bodies are in this source file and the header declares these instantiations extern,
// so another hub type needs its own line here or it will not link.
template class Hub<GameFlowManager>;
template class Hub<GameFlowManagerTutorial>;

}  // namespace game
