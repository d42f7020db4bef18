#pragma once
// Plays clips on its object one at a time: play (the first clip, or one by name), stop, is
// playing, and a speed per clip. Playing a clip that already plays leaves it running where it is,
// so a repeated request does not restart it; a clip that plays once stops after its last pose.
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_cursor.h"
#include "engine/core/component.h"

namespace engine {

// One clip of an Animation as code reaches it by name: speed 0 freezes it where it is.
struct AnimationState {
    AnimationClipPtr clip;
    float speed = 1.0f;
    ClipCursor cursor;

    const std::string& name() const { return clip->name(); }
    double time() const { return cursor.time(); }
};

class Animation : public Component {
public:
    std::vector<AnimationClipPtr> clips;  // the first is the default clip
    bool playAutomatically = true;        // plays the default clip whenever the object becomes active

    void play();
    // False when there is no clip of that name.
    bool play(std::string_view name);
    // Stops and rewinds; the object keeps the pose it has.
    void stop();
    bool isPlaying() const { return playing_ >= 0; }
    bool isPlaying(std::string_view name) const;
    // nullptr when there is no clip of that name; valid until `clips` changes.
    AnimationState* state(std::string_view name);

    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override { stop(); }

private:
    // The states, rebuilt when `clips` has changed.
    std::vector<AnimationState>& states();
    int indexOf(std::string_view name);

    std::vector<AnimationClipPtr> builtFrom_;  // `clips` as the states were made from it
    std::vector<AnimationState> states_;
    int playing_ = -1;
};

}  // namespace engine
