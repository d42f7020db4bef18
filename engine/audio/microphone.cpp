/*
 * Forwards static calls to the microphone service of the running engine's audio system, answering
 * with an empty list, null, false or 0 when there is none.
 */
#include "engine/audio/microphone.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/microphone_service.h"
#include "engine/core/engine.h"

namespace engine {

// Looked up afresh on every call, so no pointer is kept here that could dangle once the audio
// system is destroyed.
MicrophoneService* Microphone::service() {
    AudioSystem* audio = Engine::running() ? Engine::get().system<AudioSystem>() : nullptr;
    return audio ? &audio->microphone() : nullptr;
}

std::vector<std::string> Microphone::devices() {
    MicrophoneService* mic = service();
    return mic ? mic->devices() : std::vector<std::string>{};
}

std::shared_ptr<RecordingClip> Microphone::start(const std::string& device, bool loop, int lengthSeconds,
                                                 int frequency) {
    MicrophoneService* mic = service();
    // Null also comes back from the service itself, for a length or rate that is not positive, so
    // callers check the clip in either case.
    return mic ? mic->start(device, loop, lengthSeconds, frequency) : nullptr;
}

void Microphone::end(const std::string& device) {
    if (MicrophoneService* mic = service()) mic->end(device);
}

bool Microphone::isRecording(const std::string& device) {
    MicrophoneService* mic = service();
    return mic && mic->isRecording(device);
}

int Microphone::getPosition(const std::string& device) {
    MicrophoneService* mic = service();
    return mic ? mic->getPosition(device) : 0;
}

bool Microphone::isCapturing(const std::string& device) {
    MicrophoneService* mic = service();
    return mic && mic->isCapturing(device);
}

void Microphone::setBlowHeld(bool held) {
    if (MicrophoneService* mic = service()) mic->setBlowHeld(held);
}

}  // namespace engine
