#pragma once
// Scenario verbs for sound and the microphone:
//
//   mic 0.6 2.0                  the microphone hears a tone of amplitude 0.6 for 2 s (frames advance)
//   expect playing Music true    the object's AudioSource is (not) playing
//   expect volume Other 0.5      the object's AudioSource volume, within 0.01
namespace engine {

void registerAudioScriptVerbs();

}  // namespace engine
