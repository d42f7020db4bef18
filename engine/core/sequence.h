#pragma once
// Timed sequences: coroutines owned by a component ("wait 2 seconds, then load the map").
//
//   engine::Sequence Router::loadLater() {
//       co_await engine::waitSeconds(2.0f);
//       ...
//   }
//   startSequence(loadLater());
//
// A sequence runs at once up to its first wait, resumes in the frame step for sequences once its
// wait is over (never in the frame it started waiting), and ends with its owner.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Sequence {
public:
    struct promise_type {
        double wakeAt = 0.0;  // game time at which the current wait ends

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Runs until the next wait or the end. The handle is copied first: what runs may move this
    // Sequence (its owner's list grows), never the coroutine itself.
    void resume() {
        if (Handle h = handle_; h && !h.done()) h.resume();
    }
    double wakeAt() const { return handle_ ? handle_.promise().wakeAt : 0.0; }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Game time now, as the waits measure it (defined by the engine loop).
double sequenceClock();

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wakeAt = sequenceClock() + seconds; }
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
// Resumes in the next frame.
inline WaitSeconds nextFrame() { return {0.0f}; }

}  // namespace engine
