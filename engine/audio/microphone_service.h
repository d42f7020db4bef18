#pragma once
// The microphone as the game sees it: a device list, looping recordings into a clip, the write
// position, and the blow fallback. Where no microphone is listed or capture fails, the recording
// follows the game clock instead; holding the Space key or the on-screen blow control makes the
// microphone hear a loud tone on every platform, so the dyeing can always be finished and game
// code needs nothing special.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/capture_backend.h"
#include "engine/audio/recording_clip.h"

namespace engine {

class MicrophoneService {
public:
    // What the fallback sounds like: squared, far above any loudness threshold the game uses.
    static constexpr float kBlowAmplitude = 0.9f;

    // Without a capture backend the machine lists no microphone.
    explicit MicrophoneService(std::unique_ptr<CaptureBackend> capture);
    ~MicrophoneService();

    std::vector<std::string> devices() const;
    // Starts recording on a device ("" the first listed) into a new clip, replacing any recording
    // already running there; nullptr (logged) for a length or rate that is not positive.
    std::shared_ptr<RecordingClip> start(const std::string& device, bool loop, int lengthSeconds, int frequency);
    void end(const std::string& device);
    bool isRecording(const std::string& device) const;
    // The device's write position in samples; 0 when it is not recording.
    int getPosition(const std::string& device) const;
    // A device fills the device's recording, not the game clock standing in for a missing one.
    bool isCapturing(const std::string& device) const;

    // The on-screen blow control; the Space key comes in through step().
    void setBlowHeld(bool held) { blowHeld_ = held; }
    // Scripted input: for the next `seconds` of game time, the microphone hears a tone of that
    // amplitude (0 for silence).
    void inject(float amplitude, double seconds);

    // One fixed step of game time.
    void step(double seconds, bool blowKeyHeld);

private:
    struct Recording {
        std::shared_ptr<RecordingClip> clip;
        std::unique_ptr<CaptureStream> stream;
        bool clocked = false;  // no device fills it: the game clock does
    };

    std::string deviceFor(const std::string& requested) const;
    const Recording* find(const std::string& device) const;

    std::unique_ptr<CaptureBackend> capture_;
    std::map<std::string, Recording> recordings_;  // by device name
    bool blowHeld_ = false;
    float injectedAmplitude_ = 0.0f;
    double injectedSeconds_ = 0.0;
};

}  // namespace engine
