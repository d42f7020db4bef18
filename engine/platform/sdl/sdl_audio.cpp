/*
 * Plays clips through SDL_mixer, loading each file once and keeping the chunk until shutdown. A
 * play returns an id that names both its channel and that one use of it. The later calls resolve
 * the id through channelOf, so an id whose channel has been taken over has no effect on the newer
 * sound.
 */
#include "engine/platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kMixingChannels = 32;
// A voice id is a serial number with the channel in its low byte.
constexpr int kChannelBits = 8;
// Every channel number must fit in these bits; 32 channels stay well below the 256 they allow.
constexpr VoiceId kChannelMask = (VoiceId{1} << kChannelBits) - 1;

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::error(std::string("no sound: SDL audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        Log::error(std::string("no sound: the audio device does not open: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend());
}

// Sized by the count the mixer really allocated, which then bounds the channel checks.
SdlMixerBackend::SdlMixerBackend()
    : channelVoice_(static_cast<size_t>(Mix_AllocateChannels(kMixingChannels)), kNoVoice) {}

SdlMixerBackend::~SdlMixerBackend() {
    // Silences all channels first, since a playing channel still reads its chunk. The chunks are
    // freed while the mixer is still open.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::chunk(const AudioClip& clip) {
    const std::string file = clip.file().string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    // Remembered even when it failed: a source retrying every step must not log every step.
    if (!loaded) Log::error("sound \"" + clip.resourcePath() + "\" does not load: " + Mix_GetError());
    return chunks_[file] = loaded;
}

VoiceId SdlMixerBackend::play(const PlayRequest& request) {
    Mix_Chunk* sound = chunk(request.clip);
    if (!sound) return kNoVoice;
    // The first -1 asks for any free channel; as the loop count, -1 repeats endlessly and 0 plays
    // once.
    const int channel = Mix_PlayChannel(-1, sound, request.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) return kNoVoice;  // every channel busy
    // Serial 3 on channel 5 gives 3 * 256 + 5 = 773, and the mask gets 5 back.
    const VoiceId voice = (nextSerial_++ << kChannelBits) | static_cast<VoiceId>(channel);
    channelVoice_[static_cast<size_t>(channel)] = voice;
    // A channel keeps the volume of its previous sound, so each play sets its own. The voice must
    // be recorded above first, or channelOf would not find it.
    setVolume(voice, request.volume);
    return voice;
}

// The low byte only suggests a channel; the full id must match the one stored there, serial
// included.
int SdlMixerBackend::channelOf(VoiceId voice) const {
    const auto channel = static_cast<size_t>(voice & kChannelMask);
    return voice != kNoVoice && channel < channelVoice_.size() && channelVoice_[channel] == voice
               ? static_cast<int>(channel)
               : -1;
}

void SdlMixerBackend::stop(VoiceId voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlMixerBackend::isPlaying(VoiceId voice) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixerBackend::setVolume(VoiceId voice, float volume) {
    // Out-of-range volumes are clamped before scaling: 0.5 becomes 64 of the mixer's 128.
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

}  // namespace engine
