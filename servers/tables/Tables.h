#pragma once

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "servers/tables/Rows.h"

namespace Yoln::Servers {

/// The rows of one table, in file order.
template <class Row>
struct Table : std::vector<Row> {
    using std::vector<Row>::vector;

    /// Null when no row has this id.
    const Row* Find(std::string_view id) const {
        const auto row = std::ranges::find(*this, id, &Row::id);
        return row == this->end() ? nullptr : &*row;
    }

    /// Throws `std::out_of_range` when no row has this id.
    const Row& Get(std::string_view id) const {
        const Row* row = Find(id);
        if (!row) throw std::out_of_range("no table row has the id \"" + std::string(id) + '"');
        return *row;
    }
};

/// What the servers need of the configuration tables. They read the client's own files, but with none of its code.
struct Tables {
    /// Reads bundles/configs.sd under the assets folder. Throws `std::runtime_error`, naming the table, when one is
    /// missing or malformed.
    static Tables Load(const std::filesystem::path& assets);

    Table<HeroRow> heroes;
    Table<SkillRow> skills;
    Table<HeroLevelRow> heroLevels;
    Table<CardRow> cards;
    Table<GenreRow> genres;
    Table<EquipmentRow> equipment;
    Table<StatusRow> buffs;
    Table<StatusRow> marks;

    Table<ItemRow> items;
    Table<ShopRow> shop;
    Table<TaskRow> tasks;  ///< the daily tasks, then seven for each of the four weeks
    Table<PassRow> pass;
    Table<ChallengeRow> challenges;
    Table<MainLineRow> mainLine;
    Table<RoomTypeRow> roomTypes;
    Table<TierRow> tiers;
    Table<DistrictRow> districts;
    Table<SceneRow> scenes;
};

}  // namespace Yoln::Servers
