#include "engine/audio/microphone_service.h"

#include <algorithm>

#include "engine/audio/clocked_stream.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Scripted input ends within this of its length, so `mic 0.6 2.0` is loud for exactly 100 steps.
constexpr double kInjectTolerance = 1e-4;

}  // namespace

MicrophoneService::MicrophoneService(std::unique_ptr<CaptureBackend> capture) : capture_(std::move(capture)) {}

MicrophoneService::~MicrophoneService() = default;

std::vector<std::string> MicrophoneService::devices() const {
    return capture_ ? capture_->deviceNames() : std::vector<std::string>{};
}

// An empty request becomes the first listed device, so "" and that device's own name reach the
// same recording. With nothing listed the name stays empty and still serves as a map key.
std::string MicrophoneService::deviceFor(const std::string& requested) const {
    if (!requested.empty()) return requested;
    const std::vector<std::string> listed = devices();
    return listed.empty() ? std::string() : listed.front();
}

const MicrophoneService::Recording* MicrophoneService::find(const std::string& device) const {
    auto it = recordings_.find(deviceFor(device));
    return it == recordings_.end() ? nullptr : &it->second;
}

std::shared_ptr<RecordingClip> MicrophoneService::start(const std::string& device, bool loop, int lengthSeconds,
                                                        int frequency) {
    if (lengthSeconds <= 0 || frequency <= 0) {
        Log::error("microphone: cannot record " + std::to_string(lengthSeconds) + " s at " + std::to_string(frequency) +
                   " Hz");
        return nullptr;
    }
    const std::string name = deviceFor(device);
    // Ending first destroys the old stream, so the device is closed before it is opened again
    // below.
    end(name);  // a device records into one clip at a time
    auto clip = std::make_shared<RecordingClip>(frequency, lengthSeconds, loop);
    std::unique_ptr<CaptureStream> stream = capture_ ? capture_->open(name, clip) : nullptr;
    const bool clocked = !stream;
    if (clocked) {
        Log::info("microphone \"" + name + "\" is not available; hold Space or the blow control to blow");
        stream = std::make_unique<ClockedStream>(clip);
    }
    recordings_[name] = Recording{clip, std::move(stream), clocked};
    return clip;
}

// Erasing destroys the stream, but a clip the caller still holds lives on with its samples.
void MicrophoneService::end(const std::string& device) { recordings_.erase(deviceFor(device)); }

bool MicrophoneService::isRecording(const std::string& device) const {
    const Recording* recording = find(device);
    // A filled recording that does not loop stays in the map until end() or another start(), yet
    // no longer counts as recording.
    return recording && !recording->clip->full();
}

int MicrophoneService::getPosition(const std::string& device) const {
    const Recording* recording = find(device);
    return recording ? recording->clip->position() : 0;
}

bool MicrophoneService::isCapturing(const std::string& device) const {
    const Recording* recording = find(device);
    return recording && !recording->clocked;
}

void MicrophoneService::inject(float amplitude, double seconds) {
    injectedAmplitude_ = std::max(amplitude, 0.0f);
    injectedSeconds_ = seconds;
}

void MicrophoneService::step(double seconds, bool blowKeyHeld) {
    // Rounding leaves a little time over: 2.0 s less 100 steps of 0.02f is about 0.00000004 s,
    // which would otherwise make a 101st loud step.
    const bool injecting = injectedSeconds_ > kInjectTolerance;
    const float blow = blowKeyHeld || blowHeld_ ? kBlowAmplitude : 0.0f;
    // The louder input wins, so injected silence does not mute a held blow.
    const float standIn = std::max(injecting ? injectedAmplitude_ : 0.0f, blow);
    for (auto& [name, recording] : recordings_) {
        if (recording.stream->lost()) {
            // The same recording goes on, fed by the clock, so the blow fallback still reaches it.
            Log::info("microphone \"" + name + "\" went away; hold Space or the blow control to blow");
            recording.stream = std::make_unique<ClockedStream>(recording.clip);
            // A ClockedStream never reports itself lost, so this switch happens once per
            // recording.
            recording.clocked = true;
        }
        recording.stream->step(seconds, standIn);
    }
    // Counted down outside the loop, so several recordings share the same injected time instead of
    // each using it up.
    if (injecting) injectedSeconds_ -= seconds;
}

}  // namespace engine
