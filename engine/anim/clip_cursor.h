#pragma once
// How far a clip has played, and how it moves on. Each frame shows the pose at the current time
// and then moves the time on, so a clip shows its first pose in the frame it starts and, N frames
// later, the pose N frame times in. A looping clip wraps around; a clip that plays once holds its
// last pose.
namespace engine {

class AnimationClip;
class GameObject;

class ClipCursor {
public:
    // Clip time within this of the end counts as the end (clip time is a sum of frame times).
    static constexpr double kEndTolerance = 1e-6;

    void restart() { time_ = playedFor_ = 0.0; }
    double time() const { return time_; }

    // Poses the root at the current time, then moves on by `seconds` of clip time. True when the
    // pose shown was the last of a clip that plays once.
    bool poseAndAdvance(const AnimationClip& clip, GameObject& root, double seconds);
    // The clip has shown its last pose (a loop: has come round at least once).
    bool reachedEnd(const AnimationClip& clip) const;

private:
    double time_ = 0.0;       // within the clip
    double playedFor_ = 0.0;  // clip time since the start, unwrapped
};

}  // namespace engine
