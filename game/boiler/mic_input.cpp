/*
 * Turns blowing into the microphone into a bigger fire, a louder sound and a filling progress
 * image. Recording starts and stops with the component and the application's focus. While the rope
 * is inside, update measures the level each frame and runs blowing or calming by it. A full image
 * sets finish, which BlowFallback watches, and the rope's finalFlag; the fire and the sound go on
 * answering the microphone after that.
 */
#include "game/boiler/mic_input.h"

#include <algorithm>
#include <cstdio>
#include <span>

#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/drag_drop/drag_item.h"
#include "game/sound_manager/sound_manager.h"
#include "game/utility/services.h"

namespace game {
namespace {

constexpr int kRecordingSeconds = 999;
constexpr int kSampleRate = 44100;
constexpr float kHintDelay = 1.5f;      // the blow hint stays at least this long after the rope went in
constexpr float kFillPerSecond = 0.5f;  // two seconds of blowing fill the progress
constexpr int kBubbling = 0;

// Where the fire is heading, and how fast it gets there (of the remaining way, per second).
struct FireShape {
    float radius;
    float lifetime;
    int particles;
    float speed;
    float ease;
    float leaveAloneAt;  // a fire set to exactly this radius is left as it is
};
constexpr FireShape kBlazing{5.3f, 1.0f, 1250, 3.5f, 5.0f, 1.5f};
constexpr FireShape kResting{2.05f, 0.3f, 750, 1.0f, 1.0f, 0.5f};

void moveFireToward(engine::ParticleSystem& fire, const FireShape& shape) {
    if (fire.shapeRadius == shape.leaveAloneAt) return;
    // With an ease of 5, a frame of 0.02 s covers a tenth of the way, so a radius of 2.05 heading
    // for 5.3 becomes 2.375. The clamp keeps a long frame from overshooting.
    const float f = std::clamp(shape.ease * engine::Time::deltaTime(), 0.0f, 1.0f);
    fire.shapeRadius = engine::lerp(fire.shapeRadius, shape.radius, f);
    fire.startLifetime = engine::lerp(fire.startLifetime, shape.lifetime, f);
    fire.maxParticles =
        static_cast<int>(engine::lerp(static_cast<float>(fire.maxParticles), static_cast<float>(shape.particles), f));
    fire.startSpeed = engine::lerp(fire.startSpeed, shape.speed, f);
}

void showLevel(engine::Text* text, float level) {
    if (!text) return;
    char shown[16];
    std::snprintf(shown, sizeof shown, "%.2f", level);
    text->text = shown;
}

engine::Image* fillImageOf(const engine::Button* button) { return button ? button->image() : nullptr; }

}  // namespace

void MicInput::InitMic() {
    // The first listed device is remembered, so later restarts use the same one. With none listed
    // the name stays empty, and the start is still attempted.
    if (_device.empty()) {
        const std::vector<std::string> listed = engine::Microphone::devices();
        if (!listed.empty()) _device = listed.front();
    }
    _clipRecord = engine::Microphone::start(_device, true, kRecordingSeconds, kSampleRate);
}

float MicInput::LevelMax() {
    if (!_clipRecord || _sampleWindow <= 0) return 0.0f;
    // The window ends just behind the write position: with 128 samples and a position of 1000, it
    // reads 871 to 998. A negative start means too little has been recorded so far, and that
    // counts as silence.
    const int from = engine::Microphone::getPosition(_device) - (_sampleWindow + 1);
    if (from < 0) return 0.0f;
    window_.resize(static_cast<size_t>(_sampleWindow));
    _clipRecord->getData(window_, from);
    float level = 0.0f;
    for (const float sample : window_) {
        // A driver may hand over samples past full scale; a blow is never louder than full.
        const float s = std::clamp(sample, -1.0f, 1.0f);
        // Squaring makes both halves of the wave count alike, so -0.5 and 0.5 each give 0.25.
        // Thresholds compared with the level must be squared amplitudes too.
        level = std::max(level, s * s);
    }
    maxVal = std::max(maxVal, level);
    level = std::clamp(level, 0.0f, 1.0f);
    showLevel(text.get(), level);
    showLevel(max.get(), maxVal);
    return level;
}

DragItem* MicInput::rope() const { return dragItem ? dragItem->getComponent<DragItem>() : nullptr; }

engine::ParticleSystem* MicInput::fire() const {
    return fireObject ? fireObject->getComponent<engine::ParticleSystem>() : nullptr;
}

engine::AudioSource* MicInput::otherAudio() const {
    return otherSound ? otherSound->getComponent<engine::AudioSource>() : nullptr;
}

bool MicInput::ropeInside() const {
    const DragItem* item = rope();
    return item && item->insideFlag;
}

bool MicInput::hearsMicrophone() const { return _isInitialized && engine::Microphone::isCapturing(_device); }

void MicInput::startRecording() {
    InitMic();
    // Set even when no clip came back. LevelMax then reports 0, and hearsMicrophone asks the
    // device itself, which is how BlowFallback tells a failed microphone from a stopped one.
    _isInitialized = true;
}

void MicInput::stopRecording() {
    engine::Microphone::end(_device);
    _clipRecord = nullptr;
    _isInitialized = false;
}

void MicInput::onEnable() { startRecording(); }

void MicInput::onDisable() { stopRecording(); }

void MicInput::onApplicationFocus(bool focused) {
    // onEnable may already have started the recording; the flag keeps a gain of focus from
    // starting it again.
    if (focused && !_isInitialized)
        startRecording();
    else if (!focused)
        stopRecording();
}

void MicInput::onDestroy() {
    if (engine::AudioSource* audio = otherAudio()) {
        audio->stop();
        // blowing and calming move this volume about, so it is put back to full when the component
        // goes.
        audio->volume = 1.0f;
    }
    stopRecording();
}

void MicInput::start() {
    otherSound = find("Other");
    playEffect<OtherSounds>(otherSound, kBubbling);
}

void MicInput::update() {
    DragItem* item = rope();
    if (!item || !item->insideFlag) return;
    MicLoudness = LevelMax();
    // Zero means not yet set. A rope that goes in at 12.0 s gives 13.5, the earliest moment the
    // hint may go.
    if (newTimer == 0.0f) newTimer = static_cast<float>(engine::Time::sceneTime()) + kHintDelay;
    if (MicLoudness > kLoud)
        blowing();
    else
        calming();
    const engine::Image* progress = fillImageOf(buttonFill.get());
    // Testing finish makes this happen once, though the image stays full on later frames.
    if (progress && progress->fillAmount() == 1.0f && !finish) {
        finish = true;
        item->finalFlag = true;
    }
}

void MicInput::blowing() {
    if (engine::GameObject* hint = find("Hint"); hint && engine::Time::sceneTime() >= newTimer) hint->setActive(false);
    const float dt = engine::Time::deltaTime();
    // The seconds add up over separate blows, since calming does not lower them: 1.2 s, a pause
    // and 0.8 s more fill the progress.
    delta += dt;
    if (engine::Image* progress = fillImageOf(buttonFill.get())) progress->setFillAmount(delta * kFillPerSecond);
    if (engine::ParticleSystem* flames = fire()) moveFireToward(*flames, kBlazing);
    // The volume climbs by one per second of blowing and may pass 1 by up to a frame's time.
    if (engine::AudioSource* audio = otherAudio(); audio && audio->volume < 1.0f) audio->volume += dt;
}

void MicInput::calming() {
    if (engine::ParticleSystem* flames = fire()) moveFireToward(*flames, kResting);
    // In quiet the sound sinks to about half volume and stays there, so the boiler is still heard.
    if (engine::AudioSource* audio = otherAudio(); audio && audio->volume > 0.5f)
        audio->volume -= engine::Time::deltaTime();
}

}  // namespace game
