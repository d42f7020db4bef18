#pragma once
// The blowing half of the dye house, on the boiler's fire: once the rope lies in the boiler, the
// player blows into the microphone to fan the fire. Each frame the loudest of the newest samples
// is measured; loud frames grow the fire and the bubbling and fill the progress button, quiet
// frames let them calm down. Two seconds of loud frames in all, and the dye comes out.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/recording_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class DragItem;

class MicInput : public engine::Component {
public:
    static constexpr float kLoud = 0.25f;  // a level above this is a blow (this level itself is not)

    float MicLoudness = 0.0f;                    // this frame's level, 0 to 1
    engine::Ref<engine::GameObject> fireObject;  // the fire under the boiler, a particle effect
    engine::Ref<engine::GameObject> dragItem;    // the rope
    bool finish = false;                         // the progress was completed
    engine::Ref<engine::Text> text;              // the level, for testing a microphone
    engine::Ref<engine::Text> max;               // the highest raw level so far
    engine::Ref<engine::Button> buttonFill;      // the progress; its image fills up
    float maxVal = 0.0f;
    float delta = 0.0f;     // seconds of loud input so far; never shrinks
    float newTimer = 0.0f;  // scene time after which a blow may hide the hint; 0 until the rope is in
    engine::Ref<engine::GameObject> otherSound;
    std::string _device;  // empty: the first microphone listed
    std::shared_ptr<engine::RecordingClip> _clipRecord;
    int _sampleWindow = 128;  // the newest samples measured each frame
    bool _isInitialized = false;

    void InitMic();
    float LevelMax();

    // The rope lies in the boiler: the blowing counts.
    bool ropeInside() const;
    // A microphone, not the game clock, fills the recording.
    bool hearsMicrophone() const;

    void onEnable() override;
    void onDisable() override;
    void onApplicationFocus(bool focused) override;
    void onDestroy() override;
    void start() override;
    void update() override;

private:
    DragItem* rope() const;
    engine::ParticleSystem* fire() const;
    engine::AudioSource* otherAudio() const;
    void blowing();
    void calming();
    void startRecording();
    void stopRecording();

    std::vector<float> window_;
};

}  // namespace game
