#pragma once
// The headless microphone: one device whose recording follows the frame clock; its input is
// what scripts and tests inject (MicrophoneService::inject).
#include "engine/audio/capture_backend.h"

namespace engine {

class ScriptedCapture : public CaptureBackend {
public:
    static constexpr const char* kDeviceName = "Scripted microphone";

    std::vector<std::string> deviceNames() const override { return {kDeviceName}; }
    std::unique_ptr<CaptureStream> open(const std::string& device, std::shared_ptr<RecordingClip> clip) override;
};

}  // namespace engine
