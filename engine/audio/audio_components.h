#pragma once
namespace engine {

class Registry;

// AudioSource.
void registerAudioComponents(Registry& registry);

}  // namespace engine
