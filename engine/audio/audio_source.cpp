#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

// No audio system (a test of game logic alone): sources stay silent.
AudioBackend* backend() {
    AudioSystem* audio = Engine::running() ? Engine::get().system<AudioSystem>() : nullptr;
    return audio ? &audio->backend() : nullptr;
}

}  // namespace

void AudioSource::play() {
    AudioBackend* out = backend();
    if (!out) return;
    if (voice_ != kNoVoice) out->stop(voice_);
    voice_ = clip ? out->play({*clip, gameObject().name(), volume, loop}) : kNoVoice;
    appliedVolume_ = volume;
}

void AudioSource::stop() {
    if (AudioBackend* out = backend(); out && voice_ != kNoVoice) out->stop(voice_);
    voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const {
    AudioBackend* out = backend();
    return out && voice_ != kNoVoice && out->isPlaying(voice_);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::lateUpdate() {
    // Once a frame is enough for the ear, and it also catches volumes set straight from data.
    if (voice_ == kNoVoice || volume == appliedVolume_) return;
    if (AudioBackend* out = backend()) out->setVolume(voice_, volume);
    appliedVolume_ = volume;
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
