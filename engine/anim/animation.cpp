/*
 * Keeps one state per non-null clip and the index of the running one, -1 for none, and poses the
 * object from lateUpdate. Lookups by name go through states(), which rebuilds the list once
 * `clips` differs and drops the index with it, so the index never points into an older list.
 */
#include "engine/anim/animation.h"

#include "engine/core/time.h"

namespace engine {

std::vector<AnimationState>& Animation::states() {
    if (builtFrom_ != clips) {
        builtFrom_ = clips;
        states_.clear();
        // Null entries are left out, so an index here can differ from one in `clips`: {null, A}
        // puts A at 0.
        for (const AnimationClipPtr& clip : clips)
            if (clip) states_.push_back({clip, 1.0f, {}});
        playing_ = -1;
    }
    return states_;
}

int Animation::indexOf(std::string_view name) {
    const auto& all = states();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name() == name) return static_cast<int>(i);
    return -1;
}

void Animation::play() {
    if (!states().empty()) play(states_.front().name());
}

bool Animation::play(std::string_view name) {
    const int index = indexOf(name);
    if (index < 0) return false;
    if (index != playing_) {
        playing_ = index;
        states_[static_cast<size_t>(index)].cursor.restart();
    }
    return true;
}

void Animation::stop() {
    if (playing_ >= 0) states_[static_cast<size_t>(playing_)].cursor.restart();
    playing_ = -1;
}

bool Animation::isPlaying(std::string_view name) const {
    // Reads the list as last built; a change to `clips` shows only after the next lookup or
    // lateUpdate.
    return playing_ >= 0 && states_[static_cast<size_t>(playing_)].name() == name;
}

AnimationState* Animation::state(std::string_view name) {
    const int index = indexOf(name);
    return index < 0 ? nullptr : &states_[static_cast<size_t>(index)];
}

void Animation::onEnable() {
    if (playAutomatically) play();
}

void Animation::lateUpdate() {
    states();  // `clips` may have changed since the last frame
    if (playing_ < 0) return;
    AnimationState& playing = states_[static_cast<size_t>(playing_)];
    if (playing.cursor.poseAndAdvance(*playing.clip, gameObject(), Time::deltaTime() * playing.speed)) stop();
}

}  // namespace engine
