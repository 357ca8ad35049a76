#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Yoln::Engine {

struct RoutineRun;

/// A function that can wait across frames; started with `Component::StartRoutine`, or awaited from another routine.
/// It takes its arguments by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return !_handle; }
    void await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// What a routine waits for.
struct Wait {
    enum class Kind { GameTime, EndOfFrame };

    Kind kind;
    double seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}
};

/// Waits that much game time, and at least until the next frame.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait NextFrame() {
    return Seconds(0);
}
/// Waits until this frame has been drawn; from a routine that was woken there, until the next one has.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

}  // namespace Yoln::Engine
