#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace Yoln::Engine {

class Node;
struct ComponentType;

/// Behaviour attached to a node. Made by `Node::Add` or from a template, never directly.
///
/// Its life: `OnCreate` when its node is first active (inside the call that adds, copies or activates it), `OnEnable`,
/// `OnStart` before its first update, `Update` and `LateUpdate` every frame, `OnDisable`, `OnDestroy`.
///
/// A class whose members a template may set lists them in `static void Describe(Fields<Class>&)`.
class Component : public Object {
public:
    Node& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    /// A disabled component gets no updates or pointer events. Its routines go on.
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs the routine up to its first wait. It ends when stopped, or when the node is deactivated or destroyed; on an
    /// inactive node it does not start. Several may share a name.
    void StartRoutine(Routine routine, std::string_view name = {});
    /// Stops the routines of that name, then starts this one under it.
    void RestartRoutine(Routine routine, std::string_view name);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    /// Calls back after that much game time unless cancelled or destroyed; deactivation does not stop it. Calls of one
    /// name stack.
    void CallLater(double seconds, std::function<void()> callback, std::string_view name = {});
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    /// Wraps a callback that is kept for later, so that it is skipped once this component is destroyed.
    template <class F>
    Bound<F> Bind(F callback) {
        return {Ref<Object>(*this), std::move(callback)};
    }

    /// "Type on path/of/node", for the log.
    std::string Description() const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. It and its node still count as alive here.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// A call by name through `Node::SendMessage`: clip events, the host's answers, handlers that a template names.
    virtual void OnMessage(std::string_view /*name*/, const std::string& /*argument*/) {}

private:
    friend class Node;
    friend class World;
    friend class NodeCopier;

    // The defaults take the component off the frame's lists, so one that does not override them costs nothing.
    virtual void Update() { _updates = false; }
    virtual void LateUpdate() { _lateUpdates = false; }

    template <class F>
    void Run(F&& step);
    /// Brings the life cycle in line with the enabled flag and the node's activity.
    void Reconcile();
    void TearDown();

    Node* _owner = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _tornDown = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _hasRoutines = false;
};

}  // namespace Yoln::Engine
