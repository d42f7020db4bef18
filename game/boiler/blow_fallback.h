#pragma once
// The way to fan the fire without a microphone. Once the rope is in the boiler, where no
// microphone records (none listed, none opens, or it went away) or the one there has heard only
// silence for three seconds, the children of this object come out: a message that says what to
// do and the bellows button. Holding Space or the bellows is loud input to the microphone, so the
// blowing itself needs nothing special. They go again once the dye is out.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class MicInput;

class BlowFallback : public engine::Component {
public:
    static constexpr float kSilentSeconds = 3.0f;
    // A level (squared amplitude) at or under this is silence: -60 dB, below any room's murmur.
    static constexpr float kSilentLevel = 1e-6f;

    engine::Ref<MicInput> mic;
    float silentFor = 0.0f;  // seconds the rope has lain in the boiler with only silence heard
    bool offered = false;    // the message and the bellows are out

    void start() override { show(false); }
    void update() override;

private:
    bool microphoneFails();
    void show(bool shown);
};

}  // namespace game
