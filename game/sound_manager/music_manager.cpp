#include "game/sound_manager/music_manager.h"

#include "engine/core/time.h"
#include "game/utility/services.h"
#include "game/utility/widgets.h"

namespace game {
namespace {

constexpr int kOff = 2;
constexpr int kOn = 1;
constexpr float kRampPerSecond = 0.5f;
constexpr float kFullVolume = 1.0f;
constexpr float kBackgroundVolume = 0.3f;  // under the mini-games, the store and help

}  // namespace

void MusicManager::start() {
    if (prefs().getInt("Music") != kOff) {
        isMusicActive = true;
        PlaySound(0);
    }
}

void MusicManager::fixedUpdate() {
    engine::AudioSource* audio = source();
    if (!audio) return;
    const float step = kRampPerSecond * engine::Time::deltaTime();
    const std::string& scene = activeScene();
    // The menu's music comes back after the map has faded it out. The hub would restart it, but
    // the hub is torn down on the way to the menu, so the player that outlives it does.
    if (scene == "Main" && isMusicActive && !audio->isPlaying()) {
        audio->volume = kFullVolume;
        PlaySound(0);
    }
    if (scene == "Main" || scene == "Map") {
        if (audio->volume < kFullVolume)
            audio->volume += step;
        else
            audio->volume = kFullVolume;
    } else if (audio->volume > kBackgroundVolume) {
        audio->volume -= step;
    } else {
        audio->volume = kBackgroundVolume;
    }
}

void MusicManager::musicOn() {
    prefs().setInt("Music", kOn);
    isMusicActive = true;
    PlaySound(0);
    showOffImage("MusicON", false);
}

void MusicManager::musicOff() {
    prefs().setInt("Music", kOff);
    isMusicActive = false;
    stopPlaying();
    showOffImage("MusicON", true);
}

}  // namespace game
