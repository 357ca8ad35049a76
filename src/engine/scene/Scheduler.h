#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Yoln::Engine {

class Component;

/// Delayed calls run as routines, but are named and cancelled apart from them.
enum class RoutineKind { Routine, DelayedCall };

/// One started routine, with the routines that it is awaiting.
struct RoutineRun {
    const Component* owner = nullptr;
    RoutineKind kind = RoutineKind::Routine;
    std::string name;
    Routine root;
    std::vector<Routine::Handle> stack;  // innermost last
    std::optional<Wait> wait;
    double waitingSince = 0;
    std::int64_t waitFrame = 0;
    bool executing = false;
    bool over = false;
};

/// Runs the routines of all components. Internal to the scene.
class Scheduler {
public:
    void Start(const Component& owner, RoutineKind kind, std::string_view name, Routine routine);
    /// Without a name, stops all of that kind.
    void Stop(const Component& owner, RoutineKind kind, std::optional<std::string_view> name = std::nullopt);
    bool IsRunning(const Component& owner, RoutineKind kind, std::string_view name) const;

    void ResumeDue();
    void ResumeEndOfFrame();
    void Clear();

private:
    using RunPtr = std::shared_ptr<RoutineRun>;

    void Resume(const RunPtr& run);
    static void End(RoutineRun& run);

    std::vector<RunPtr> _all;
    std::vector<RunPtr> _timed;
    std::vector<RunPtr> _endOfFrame;
};

}  // namespace Yoln::Engine
