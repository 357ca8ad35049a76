#pragma once

#include <string>
#include <vector>

#include "servers/tables/Power.h"

namespace Yoln::Servers {

/// So many of an item ("I3"), or of a hero's ("h1") or card's ("c7") fragments. A hero with the count 0 is the whole
/// hero.
struct Reward {
    std::string id;
    int count = 0;

    bool operator==(const Reward&) const = default;
};

struct HeroRow {
    std::string id;
    float attack = 0;
    float speed = 0;       ///< attacks per second
    float crit = 0;        ///< chance, 0 to 1
    float critDamage = 0;  ///< factor
    float evasion = 0;     ///< chance, 0 to 1
    float health = 0;
    float manaRate = 0;  ///< per second
    float hitTime = 0;   ///< how far through a swing it lands, 0 to 1
    std::string icon;    ///< sprite of the atlas "HeroIcon"
    std::vector<std::string> goodGenres;
    std::string extension;
    std::string transformation;
};

struct SkillRow {
    std::string id;
    std::string heroId;
    std::string type;  ///< "1" passive, "2" active
    int star = 0;      ///< the hero's star that unlocks it
    Values values;
    Power power;
};

/// Replaces one number of a hero's skill from a star on.
struct HeroLevelRow {
    std::string id;
    std::string heroId;
    int star = 0;
    std::string skillType;
    Stars Values::*field = nullptr;
    Stars value;
};

struct CardRow {
    static constexpr int kBlue = 1;
    static constexpr int kPurple = 2;
    static constexpr int kGold = 3;

    std::string id;
    int quality = kBlue;
    std::vector<std::string> genres;
    Values values;
    Stars Values::*levelField = nullptr;
    std::vector<Stars> levelValues;  ///< `levelField` at levels 2, 3, ...
    Power power;

    int MaxStar() const { return quality == kBlue ? 5 : quality == kPurple ? 3 : 1; }
};

struct GenreRow {
    std::string id;
    Values values;  ///< with a star for each level
    Power power;
};

struct EquipmentRow {
    std::string id;
    int star = 0;
    std::string genre;  ///< empty when it suits any build
    Values values;
    Power power;
};

/// A buff or a mark: each of its levels changes one stat of the hero who carries it.
struct StatusRow {
    std::string id;
    bool harmful = false;  ///< put on the foe, and removed by cleansing
    bool lastsMatch = false;
    int maxLevel = 0;  ///< 0 for no limit
    Stat stat = Stat::Attack;
    float perLevel = 0;
};

struct ItemRow {
    std::string id;
};

struct ShopRow {
    std::string id;
    int days = 0;  ///< how long a pass or VIP card lasts
    std::vector<Reward> rewards;
    int cost = 0;  ///< in coupons
};

/// What a task counts. The sample tasks give `TaskRow::value` a meaning only where one is noted here.
enum class TaskAction {
    RefreshStore,   ///< card pools refreshed
    Win,            ///< duels won
    SingleGenre,    ///< matches ended with a genre at level `value` or above
    GoldCard,       ///< gold cards bought
    PurpleCard,     ///< purple cards bought
    BlueCard,       ///< blue cards bought
    TwoGenre,       ///< matches ended with two genres at level `value` or above
    WinningStreak,  ///< matches with a streak of `value` duels or more
    AllGenre,       ///< matches ended with every genre at level `value` or above
    Ranking,        ///< matches ended in place `value` or better
    WinBy,          ///< duels won with the hero `value`
    OpenBox,        ///< chests opened
    UpgradeSkill,   ///< card upgrades
    CardLevel,      ///< card upgrades to level `value` or above
    UpgradeHero,    ///< hero upgrades
    FullHp,         ///< matches ended without a lost duel
    HeroLevel,      ///< matches in which the hero reached level `value`
    Count
};

struct TaskRow {
    std::string id;
    int week = 0;        ///< 1 to 4; 0 for a daily task
    int difficulty = 0;  ///< 1 normal, 2 hard
    TaskAction action = TaskAction::RefreshStore;
    std::string value;
    int target = 0;
    std::vector<Reward> rewards;
};

/// A level of the season pass; `id` is the level. The last row stands for every level beyond.
struct PassRow {
    std::string id;
    std::vector<Reward> freeRewards;
    std::vector<Reward> paidRewards;
};

/// The reward for a number of daily tasks.
struct ChallengeRow {
    std::string id;
    int tasks = 0;
    std::vector<Reward> rewards;
};

struct MainLineRow {
    std::string id;
    Reward reward;         ///< its id is empty when the step gives nothing; a hero is given whole
    int points = 0;        ///< from the previous step to this one
    std::string scene;     ///< the `SceneRow::prefab` that it unlocks
    std::string unlock;    ///< the `RoomTypeRow` that it unlocks
    std::string function;  ///< "DuanWei", "Seasonleague", "shangjin" or empty
};

struct RoomTypeRow {
    std::string id;
    std::vector<std::string> genres;  ///< a room plays with `size` of them
    int size = 0;
};

struct TierRow {
    std::string id;
    int mark = 0;  ///< the crowns at which the next tier begins; 0 for the top tier
};

struct DistrictRow {
    std::string id;
    std::vector<DistrictRow> districts;
};

struct SceneRow {
    std::string id;
    std::string prefab;
};

}  // namespace Yoln::Servers
