#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine {

/// The enabled components of one kind, oldest first. They join in `OnEnable` and leave in `OnDisable`.
template <class T>
class Roster {
public:
    static void Join(T& member) { Service<Roster>()._members.emplace_back(member); }
    static void Leave(T& member) { std::erase(Service<Roster>()._members, Ref<T>(member)); }
    /// Walk a copy if game code runs on the way.
    static const std::vector<Ref<T>>& Members() { return Service<Roster>()._members; }

private:
    std::vector<Ref<T>> _members;
};

}  // namespace Yoln::Engine
