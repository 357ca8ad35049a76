#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Yoln {

/// A pool of copies of one node, set up as a field of a template: `{prefab: PATH, container: PATH}`.
class SerializedObjectPool {
public:
    static void Describe(Fields<SerializedObjectPool>& fields);

    /// A kept object or a new copy, active.
    Node& Get();
    /// Deactivates and keeps it, or destroys it when enough are kept. The prefab itself may be given back too, and is
    /// never destroyed. Throws for an object that is in the pool already.
    void Release(Node& obj);
    /// Destroys the kept objects.
    void Clear();
    void Dispose() { Clear(); }
    const std::string& PrefabName() const { return prefab->name; }

    Ref<Node> prefab;
    Ref<Node> container;

private:
    void Discard(Ref<Node> obj) const;

    std::vector<Ref<Node>> _pool;
};

/// Pools known by their prefabs' names, which hold no space or '('.
class SerializedPoolMap {
public:
    static void Describe(Fields<SerializedPoolMap>& fields);

    /// Null when there is none of that name; `Get` and `Clear` throw instead.
    SerializedObjectPool* GetPool(std::string_view name);
    Node& Get(std::string_view name) { return PoolNamed(name).Get(); }
    /// Finds the pool by the object's name; an object of no pool is destroyed.
    void Release(Node& obj);
    void Clear(std::string_view name) { PoolNamed(name).Clear(); }
    void Dispose();

private:
    SerializedObjectPool& PoolNamed(std::string_view name);

    std::vector<SerializedObjectPool> pools;
};

}  // namespace Yoln
