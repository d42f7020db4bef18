/*
 * Registers AudioSource under the name scene data uses and ties four field names to its members;
 * renaming a string here breaks scenes that use it.
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_source.h"
#include "engine/io/registry.h"

namespace engine {

void registerAudioComponents(Registry& registry) {
    registry.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
