/*
 * Turns pointer, key and wheel events into state that can be read for the length of one frame.
 * beginFrame has to run before a frame's events are fed in, because it clears the one-frame flags
 * and the wheel sum that those events fill. Pointer events update the touch list, and those of the
 * primary pointer also drive button 0.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace engine {

bool Input::button(int index) const { return index == 0 && held_; }
bool Input::buttonDown(int index) const { return index == 0 && pressedThisFrame_; }
bool Input::buttonUp(int index) const { return index == 0 && releasedThisFrame_; }

bool Input::untouched() const {
    return touches_.empty() && !held_ && !pressedThisFrame_ && !releasedThisFrame_ && wheel_ == Vec2{} &&
           std::none_of(std::begin(keys_), std::end(keys_), [](bool held) { return held; });
}

void Input::beginFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    std::fill(std::begin(keysDown_), std::end(keysDown_), false);
    wheel_ = {};
    // Finished touches stay listed for the frame they end in, so readers can see that phase. They
    // must go before the loop below, which would turn them Stationary.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::setKey(Key k, bool held) {
    const int i = static_cast<int>(k);
    // Compares with the previous state, so it must come before keys_ is overwritten.
    if (held && !keys_[i]) keysDown_[i] = true;
    keys_[i] = held;
}

// The result points into touches_, so adding or erasing a touch can invalidate it.
Touch* Input::findTouch(int id) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == id; });
    return it == touches_.end() ? nullptr : &*it;
}

void Input::pointerDown(int id, Vec2 position) {
    if (Touch* t = findTouch(id)) {
        t->position = position;
        t->phase = TouchPhase::Began;
    } else {
        touches_.push_back({id, position, {}, TouchPhase::Began});
    }
    if (id == kPrimaryPointer) {
        pointer_ = position;
        held_ = true;
        pressedThisFrame_ = true;
    }
}

void Input::pointerMove(int id, Vec2 position) {
    if (Touch* t = findTouch(id)) {
        // Moves within a frame add up: 10 to 14 to 20 gives 4 + 6 = 10.
        t->deltaPosition += position - t->position;
        t->position = position;
        // A touch that began this frame keeps Began even if it also moved.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    }
    if (id == kPrimaryPointer) pointer_ = position;
}

void Input::pointerUp(int id, Vec2 position) {
    if (Touch* t = findTouch(id)) {
        t->deltaPosition += position - t->position;
        t->position = position;
        t->phase = TouchPhase::Ended;
    }
    if (id == kPrimaryPointer) {
        pointer_ = position;
        // After releaseAll has let the button go, the late pointer-up reports no second release.
        if (held_) releasedThisFrame_ = true;
        held_ = false;
    }
}

void Input::releaseAll() {
    for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
    if (held_) releasedThisFrame_ = true;
    held_ = false;
    std::fill(std::begin(keys_), std::end(keys_), false);
}

}  // namespace engine
