#include "engine/platform/headless/headless_platform.h"

namespace engine {

void HeadlessPlatform::pollEvents(Input& input, std::vector<AppEvent>& events) {
    for (auto& apply : pendingInput_) apply(input);
    pendingInput_.clear();
    events.insert(events.end(), pendingEvents_.begin(), pendingEvents_.end());
    pendingEvents_.clear();
    if (pendingScreen_ && *pendingScreen_ != screen_) {
        screen_ = *pendingScreen_;
        events.push_back(AppEvent::ScreenResized);
    }
    pendingScreen_.reset();
}

void HeadlessPlatform::setTargetFrameRate(int framesPerSecond) {
    // The headless clock stays at the fixed 0.02 s frame that scripts count in; the target is
    // only kept so that it can be checked.
    targetFrameRate_ = framesPerSecond;
}

void HeadlessPlatform::pointerDown(int id, Vec2 p) {
    pendingInput_.push_back([=](Input& in) { in.pointerDown(id, p); });
}

void HeadlessPlatform::pointerMove(int id, Vec2 p) {
    pendingInput_.push_back([=](Input& in) { in.pointerMove(id, p); });
}

void HeadlessPlatform::pointerUp(int id, Vec2 p) {
    pendingInput_.push_back([=](Input& in) { in.pointerUp(id, p); });
}

void HeadlessPlatform::turnWheel(Vec2 notches) {
    pendingInput_.push_back([=](Input& in) { in.turnWheel(notches); });
}

void HeadlessPlatform::key(Key k, bool held) {
    pendingInput_.push_back([=](Input& in) { in.setKey(k, held); });
}

}  // namespace engine
