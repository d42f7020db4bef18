/*
 * Poses an object from a clip and then moves two clocks on: one kept within the clip for the pose,
 * one a running total that tells whether the clip has played through.
 */
#include "engine/anim/clip_cursor.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"

namespace engine {

bool ClipCursor::poseAndAdvance(const AnimationClip& clip, GameObject& root, double seconds) {
    clip.apply(root, time_);
    const bool looping = clip.wrapMode() == WrapMode::Loop && clip.length() > 0.0;
    const bool shownLast = !looping && time_ >= clip.length() - kEndTolerance;
    playedFor_ += std::fabs(seconds);
    if (looping) {
        time_ = std::fmod(time_ + seconds, clip.length());
        // fmod keeps the sign: in a 2 s clip, -0.1 becomes 1.9.
        if (time_ < 0.0) time_ += clip.length();  // played backwards
    } else {
        time_ = std::clamp(time_ + seconds, 0.0, clip.length());
    }
    return shownLast;
}

// Strictly more than the length, because time moves on after posing. With a 1 s clip and 0.5 s
// frames the total is 1.0 after the second frame, which showed 0.5; only the third shows the last
// pose.
bool ClipCursor::reachedEnd(const AnimationClip& clip) const { return playedFor_ > clip.length() + kEndTolerance; }

}  // namespace engine
