#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>

namespace Yoln::Engine {

/// The points of a frame at which systems run, in order. Components' updates and routines come after `Io`, their late
/// updates after `Animation`, and end-of-frame routines and destruction after `Draw`.
enum class Phase { Input, Pointer, Io, Tweens, Animation, Layout, Draw };

/// A part of the engine that works every frame; see `Service`.
class System {
public:
    virtual ~System() = default;
    virtual void Tick(Phase phase) = 0;
};

namespace Detail {
/// `reset` runs at shutdown, after the scene has gone and in reverse order of registration.
void RegisterRunLocal(std::function<void()> reset, System* system);
}  // namespace Detail

/// A static that lasts for one run of the engine: made on first use, and gone again after shutdown.
///
///     static RunLocal<float> lastClickTime;
///     *lastClickTime = Time::Now();
///
/// A process that exits in the middle of a run leaves it alone: only a library that gives up under the frame loop exits
/// so (Xlib, when the display goes away), and what the run holds would call on what has failed.
template <class T>
class RunLocal {
public:
    constexpr RunLocal() {}
    RunLocal(const RunLocal&) = delete;
    RunLocal& operator=(const RunLocal&) = delete;
    ~RunLocal() {}

    T& operator*() {
        if (!_made) Make();
        return _value;
    }
    T* operator->() { return &**this; }

private:
    void Make() {
        std::construct_at(&_value);
        _made = true;
        System* system = nullptr;
        if constexpr (std::derived_from<T, System>) system = &_value;
        Detail::RegisterRunLocal([this] { Reset(); }, system);
    }
    void Reset() {
        if (!_made) return;
        // Until its destructor is done, a use finds this one and makes no other.
        std::destroy_at(&_value);
        _made = false;
    }

    union {
        T _value;
    };
    bool _made = false;
};

/// The run's one `T`, made on first use. A `System` is ticked from then on.
template <class T>
T& Service() {
    static RunLocal<T> service;
    return *service;
}

}  // namespace Yoln::Engine
