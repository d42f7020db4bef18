/*
 * Picks the sound output and microphone input by whether the platform is headless, then registers
 * the system that owns both with the engine until it is destroyed.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/recording_sink.h"
#include "engine/audio/scripted_capture.h"
#include "engine/platform/sdl/sdl_audio.h"
#include "engine/platform/sdl/sdl_microphone.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend> backendFor(Engine& engine) {
    if (!engine.platform().isHeadless())
        if (auto mixer = SdlMixerBackend::open()) return mixer;
    return AudioSystem::makeSink(engine);
}

std::unique_ptr<CaptureBackend> captureFor(Engine& engine) {
    if (engine.platform().isHeadless()) return std::make_unique<ScriptedCapture>();
    return std::make_unique<SdlCapture>();
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : AudioSystem(engine, backendFor(engine), captureFor(engine)) {}

// backend_ is declared before sink_, so the cast sees the pointer already moved in. sink_ only
// borrows it, and is null for a backend of another type.
AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioBackend> backend, std::unique_ptr<CaptureBackend> capture)
    : engine_(engine),
      backend_(std::move(backend)),
      sink_(dynamic_cast<RecordingSink*>(backend_.get())),
      microphone_(std::move(capture)) {
    engine_.addSystem(*this);
}

AudioSystem::~AudioSystem() { engine_.removeSystem(*this); }

std::unique_ptr<RecordingSink> AudioSystem::makeSink(const Engine& engine) {
    // The clock reads game time through a reference, so the sink must not outlive the engine.
    return std::make_unique<RecordingSink>([&engine] { return engine.clocks().gameTime; });
}

void AudioSystem::fixedStep(float seconds) { microphone_.step(seconds, engine_.input().key(Key::Space)); }

}  // namespace engine
