#pragma once
// Touch and mouse input as the game reads it each frame. Positions are screen pixels with the
// origin at the bottom left. The primary pointer (the mouse, or the first finger) also drives
// mouse button 0, so code written for either works with both.
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Back: Escape, Backspace, or a phone's Back button (what a player presses to go back a screen).
enum class Key { Space, Back, Control };
inline constexpr int kKeyCount = 3;

class Input {
public:
    static constexpr int kPrimaryPointer = 0;

    bool button(int index) const;
    bool buttonDown(int index) const;
    bool buttonUp(int index) const;
    Vec2 pointerPosition() const { return pointer_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    bool key(Key k) const { return keys_[static_cast<int>(k)]; }
    // Went down this frame (a key repeat while held does not count again).
    bool keyDown(Key k) const { return keysDown_[static_cast<int>(k)]; }
    // Wheel notches turned this frame: y away from the player, x to the right.
    Vec2 wheel() const { return wheel_; }
    // No finger, button or key held, and nothing pressed, let go or turned this frame.
    bool untouched() const;

    // --- fed by the platform ---------------------------------------------------------------------
    // Ages the state by one frame: presses become holds, ended touches leave.
    void beginFrame();
    void pointerDown(int id, Vec2 position);
    void pointerMove(int id, Vec2 position);
    void pointerUp(int id, Vec2 position);
    void setKey(Key k, bool held);
    void turnWheel(Vec2 notches) { wheel_ += notches; }
    void releaseAll();

private:
    Touch* findTouch(int id);

    std::vector<Touch> touches_;
    Vec2 pointer_;
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool keys_[kKeyCount] = {};
    bool keysDown_[kKeyCount] = {};
    Vec2 wheel_;
};

}  // namespace engine
