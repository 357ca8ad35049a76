/*
 * Answers what level-ups cost and how levels look, mostly from constants. Card name, colour and
 * fragment cost share one array, reached through a helper that clamps the level, while the other
 * figures come from switches whose default takes unlisted input. The tier lookup instead reads the
 * DuanWei rows from ConfigMgr, so it gives null until that table is loaded.
 */
#include "core/config/LevelUpUtils.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "battle_ui/store/CardFrameAnimation.h"
#include "core/config/ConfigMgr.h"

namespace Yoln {
namespace {

struct CardLevel {
    const char* name;
    const char* colour;
    int fragments;
};

constexpr std::array<CardLevel, 6> kCardLevels = {{
    {"普通", "FFFFFF", 5},
    {"不凡", "B4B4B4", 10},
    {"稀有", "41B47A", 15},
    {"史诗", "841BCB", 20},
    {"传说", "F8A314", 25},
    {"炫光", "F83DC0", 25},
}};
constexpr int kTopCardLevel = kCardLevels.size();

// Levels count from 1 and the array from 0. Level 0 gives the first row and level 9 the sixth, so
// the index stays in bounds.
const CardLevel& NearestCardLevel(int level) {
    return kCardLevels[std::clamp(level, 1, kTopCardLevel) - 1];
}

}  // namespace

int LevelUpUtils::GetUpgradeHeroStarCostFragment(int toLevel) {
    switch (toLevel) {
        case 2: return 5;
        case 3: return 20;
        default: return 80;
    }
}

int LevelUpUtils::GetHeroLevelUpEXP(int toLevel) {
    switch (toLevel) {
        case 2: return 100;
        case 3: return 400;
        case 4: return 900;
        default: return 0;
    }
}

// A level above 6 is priced as level 1, so 7 costs 5 fragments, although its name and colour stay
// those of level 6.
int LevelUpUtils::GetUpgradeCardStarCostFragment(int starLevel) {
    return NearestCardLevel(starLevel > kTopCardLevel ? 1 : starLevel).fragments;
}

std::string LevelUpUtils::GetCardStarLevelName(int starLevel) {
    return NearestCardLevel(starLevel).name;
}

std::string LevelUpUtils::GetCardStarLevelRichTextFormatColor(int starLevel) {
    // The doubled braces leave a literal {0} for the caller to fill.
    return fmt::format("<color=#{}>{{0}}</color>", NearestCardLevel(starLevel).colour);
}

std::string LevelUpUtils::GetCardStarLevelBG(int starLevel) {
    return fmt::format("kuang{}", starLevel);
}

int LevelUpUtils::GetStarCountForStarLevel(int starLevel) {
    return starLevel >= 2 && starLevel <= 4 ? starLevel : 1;
}

Color LevelUpUtils::GetCardQualityColor(int quality) {
    switch (quality) {
        case Card::QUALITY_BLUE: return Color::FromRgba(0x00BBFFFF);
        case Card::QUALITY_PURPLE: return Color::FromRgba(0xF000FFFF);
        case Card::QUALITY_GOLD: return Color::FromRgba(0xFFD400FF);
        default: return Color::FromRgba(0xFFFFFFFF);
    }
}

void LevelUpUtils::PlayCardFrameAnimation(Node& frame, int starLevel) {
    frame.SetActive(starLevel >= 2);
    if (frame.IsActive()) frame.GetOrAdd<CardFrameAnimation>().Play(starLevel);
}

// Each row's mark is an exclusive upper bound, and the search relies on the file listing marks in
// ascending order. With marks 100 and 200, crown 99 gives the first row, 100 the second, and 200
// or more falls back to the last. The result points into ConfigMgr's table, not the local list.
const DuanWei* LevelUpUtils::GetDuanweiForCrown(int crown) {
    const auto tiers = ConfigMgr::Instance().GetAll<DuanWei>();
    if (crown < 0 || tiers.empty()) return nullptr;
    const auto tier = std::ranges::find_if(tiers, [crown](const DuanWei* row) { return row->mark > crown; });
    return tier == tiers.end() ? tiers.back() : *tier;
}

}  // namespace Yoln
