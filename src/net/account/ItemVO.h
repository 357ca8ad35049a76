#pragma once

#include <string>
#include <string_view>

namespace Yoln {

struct Item;

/// An amount of an item. The id of a hero or card stands for its fragments, and a hero with count 0 for the whole hero.
struct ItemVO {
    std::string Id;
    int Count = 0;
    std::string other_info;  ///< what the popup of a VIP purchase shows

    /// Null when the id is not in the `Item` table.
    const Item* conf() const;

    bool operator==(const ItemVO&) const = default;
};

inline bool IsHeroId(std::string_view id) {
    return id.starts_with('h');
}
inline bool IsCardId(std::string_view id) {
    return id.starts_with('c');
}

}  // namespace Yoln
