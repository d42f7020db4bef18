#pragma once
// The engine's sound: the backend that audio sources play through and the microphone. Headless
// runs get the recording sink and the scripted microphone; a window gets SDL2_mixer and SDL audio
// capture, falling back to the sink (silent, still recorded) when no audio device opens.
//
// It joins the engine's systems when made and leaves when destroyed, so it is made after the
// engine and goes before it:
//   engine::Engine engine(platform, prefs, &library);
//   engine::AudioSystem audio(engine);
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/capture_backend.h"
#include "engine/audio/microphone_service.h"
#include "engine/core/engine.h"

namespace engine {

class RecordingSink;

class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(Engine& engine);
    AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend, std::unique_ptr<CaptureBackend> capture);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // A sink that records against this engine's game time.
    static std::unique_ptr<RecordingSink> makeSink(const Engine& engine);

    AudioBackend& backend() { return *backend_; }
    // The record of what played; nullptr when sounds go to a device.
    RecordingSink* sink() { return sink_; }
    MicrophoneService& microphone() { return microphone_; }

    // The microphone follows game time on the fixed cadence, and hears the Space key.
    void fixedStep(float seconds) override;

private:
    Engine& engine_;
    std::unique_ptr<AudioBackend> backend_;
    RecordingSink* sink_;
    MicrophoneService microphone_;
};

}  // namespace engine
