#pragma once
// Microphone capture through SDL: each recording opens its capture device (mono floats at the
// recording's rate, converted by SDL), and SDL's audio thread writes into the recording clip.
#include "engine/audio/capture_backend.h"

namespace engine {

class SdlCapture : public CaptureBackend {
public:
    SdlCapture();
    ~SdlCapture() override;
    SdlCapture(const SdlCapture&) = delete;
    SdlCapture& operator=(const SdlCapture&) = delete;

    std::vector<std::string> deviceNames() const override;
    // nullptr (with SDL's reason logged) when the device does not open.
    std::unique_ptr<CaptureStream> open(const std::string& device, std::shared_ptr<RecordingClip> clip) override;

private:
    bool ready_;  // the audio subsystem came up
};

}  // namespace engine
