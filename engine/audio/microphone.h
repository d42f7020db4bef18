#pragma once
// The running engine's microphone, called the way game code expects a platform microphone:
//
//   auto names = engine::Microphone::devices();
//   clip = engine::Microphone::start(names.empty() ? "" : names[0], true, 999, 44100);
//   int p = engine::Microphone::getPosition(device) - (window + 1);
//   clip->getData(samples, p);
//
// Without a running engine or audio system there is no microphone: no devices, no recording.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_clip.h"

namespace engine {

class MicrophoneService;

class Microphone {
public:
    static std::vector<std::string> devices();
    static std::shared_ptr<RecordingClip> start(const std::string& device, bool loop, int lengthSeconds, int frequency);
    static void end(const std::string& device);
    static bool isRecording(const std::string& device);
    static int getPosition(const std::string& device);
    // A real device fills the recording (not the game clock standing in for a missing one).
    static bool isCapturing(const std::string& device);
    // Held by an on-screen "blow" control: the microphone hears a loud tone meanwhile.
    static void setBlowHeld(bool held);

private:
    // The service behind these calls; nullptr when there is none.
    static MicrophoneService* service();
};

}  // namespace engine
