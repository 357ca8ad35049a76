#pragma once

#include "core/Prelude.h"
#include "core/SingletonHub.h"
#include "engine/scene/Scenes.h"

namespace Yoln {

/// The base of every manager: one instance of `T` for the run, on a node that survives scene loads.
///
/// A manager that overrides `OnCreate` or `OnDestroy` calls `MonoSingleton::OnCreate` or `OnDestroy` from it.
template <class T>
class MonoSingleton : public Component {
public:
    /// Finds the manager, or creates it on a node named "[T]".
    static T& Instance() {
        if (!_instance) _instance = Scenes::Find<T>();
        if (!_instance) {
            Node& node = Node::Create("[" + TypeName(typeid(T)) + "]");
            node.MakePersistent();
            _instance = node.Add<T>();
        }
        return *_instance;
    }

    /// Never creates the manager: destruction steps ask this before they call `Instance`.
    static bool HaveInstance() { return static_cast<bool>(_instance); }

    Node& Target() const { return Owner(); }

protected:
    /// Becomes the instance; a second manager of its kind destroys its own node instead.
    void OnCreate() override {
        if (!_instance) {
            _instance = static_cast<T&>(*this);
        } else if (!SharesNodeWithInstance()) {
            Destroy(Owner());
        }
        _instance->Owner().MakePersistent();
        SingletonHub::Register(*this);
    }

    void OnDestroy() override {
        if (SharesNodeWithInstance()) _instance = nullptr;
        SingletonHub::Unregister(*this);
    }

private:
    bool SharesNodeWithInstance() const { return _instance && &_instance->Owner() == &Owner(); }

    // A handle from an earlier run of the engine stays stale, so this needs no resetting.
    static inline Ref<T> _instance;
};

}  // namespace Yoln
