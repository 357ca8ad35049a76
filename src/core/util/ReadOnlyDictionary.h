#pragma once

#include <algorithm>
#include <map>
#include <ranges>

namespace Yoln {

/// A live view of a map, which must outlive it. It has no way to change the map, so the compiler refuses any attempt.
template <class Key, class Value>
class ReadOnlyDictionary {
public:
    static constexpr bool IsReadOnly = true;

    explicit ReadOnlyDictionary(const std::map<Key, Value>& map) : _map(&map) {}

    bool ContainsKey(const Key& key) const { return _map->contains(key); }
    bool Contains(const Key& key, const Value& value) const { return ContainsKey(key) && (*this)[key] == value; }
    /// Null for an absent key, where the indexer throws.
    const Value* TryGetValue(const Key& key) const { return ContainsKey(key) ? &(*this)[key] : nullptr; }
    const Value& operator[](const Key& key) const { return _map->at(key); }
    auto Keys() const { return std::views::keys(*_map); }
    auto Values() const { return std::views::values(*_map); }
    std::size_t Count() const { return _map->size(); }
    void CopyTo(auto output) const { std::ranges::copy(*_map, output); }
    auto begin() const { return _map->begin(); }
    auto end() const { return _map->end(); }

private:
    const std::map<Key, Value>* _map;
};

}  // namespace Yoln
