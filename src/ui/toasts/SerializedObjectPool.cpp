/*
 * Lends out copies of a prefab and takes them back, the last one returned going out first. The map
 * finds a pool by its prefab's name and, on return, by the start of the node's own name, so a lent
 * node must keep that name.
 */
#include "ui/toasts/SerializedObjectPool.h"

#include <algorithm>
#include <stdexcept>

namespace Yoln {

namespace {

constexpr std::size_t kMostKept = 10;

}  // namespace

void SerializedObjectPool::Describe(Fields<SerializedObjectPool>& fields) {
    fields.Add("prefab", &SerializedObjectPool::prefab).Add("container", &SerializedObjectPool::container);
}

Node& SerializedObjectPool::Get() {
    // Kept nodes can be destroyed from elsewhere, and their references then test false.
    std::erase_if(_pool, [](Ref<Node> kept) { return !kept; });
    if (_pool.empty()) _pool.emplace_back(Instantiate(*prefab, container));
    Node& obj = *_pool.back();
    _pool.pop_back();
    obj.SetActive(true);
    return obj;
}

void SerializedObjectPool::Release(Node& obj) {
    // A node kept twice would be lent to two users at once.
    if (std::ranges::count(_pool, Ref<Node>(obj)) > 0) throw std::logic_error(obj.Path() + " is already in its pool");
    // Done before the limit is checked, because the prefab survives Discard and must not stay
    // visible.
    obj.SetActive(false);
    if (_pool.size() >= kMostKept) return Discard(obj);
    _pool.emplace_back(obj);
}

void SerializedObjectPool::Clear() {
    for (const Ref<Node>& kept : std::exchange(_pool, {})) Discard(kept);
}

void SerializedObjectPool::Discard(Ref<Node> obj) const {
    if (obj != prefab) Destroy(obj);
}

void SerializedPoolMap::Describe(Fields<SerializedPoolMap>& fields) {
    fields.Add("pools", &SerializedPoolMap::pools);
}

SerializedObjectPool* SerializedPoolMap::GetPool(std::string_view name) {
    const auto named = [name](const SerializedObjectPool& pool) { return pool.PrefabName() == name; };
    if (std::ranges::count_if(pools, named) > 1) throw std::logic_error(fmt::format("two pools are named {}", name));
    const auto pool = std::ranges::find_if(pools, named);
    return pool == pools.end() ? nullptr : &*pool;
}

SerializedObjectPool& SerializedPoolMap::PoolNamed(std::string_view name) {
    SerializedObjectPool* pool = GetPool(name);
    if (!pool) throw std::out_of_range(fmt::format("no pool is named {}", name));
    return *pool;
}

void SerializedPoolMap::Release(Node& obj) {
    // "Toptip(Clone)" and "Toptip (1)" both become "Toptip"; a name with neither character is used
    // whole.
    if (auto* pool = GetPool(obj.name.substr(0, obj.name.find_first_of(" (")))) return pool->Release(obj);
    Log::Warning("不是池化的对象 ：{}", obj.name);
    Destroy(obj);
}

void SerializedPoolMap::Dispose() {
    for (SerializedObjectPool& pool : pools) pool.Clear();
}

}  // namespace Yoln
