/*
 * Translates battle statuses through one table, from a name to the enum and from the enum to a
 * localised title. Both lookups scan kStatuses, so a new status needs a row there before either
 * knows it.
 */
#include "core/R.h"

#include <algorithm>

#include "core/localize/i18n.h"

namespace Yoln::R {
namespace {

struct StatusRow {
    BattleStatus status;
    std::string_view name;
    std::string_view titleKey;
};

// Battle and GoHome share a title key, so the title does not tell them apart.
constexpr StatusRow kStatuses[] = {
    {BattleStatus::Matching, "Matching", "top_status_matching"},
    {BattleStatus::Voting, "Voting", ""},
    {BattleStatus::Ready, "Ready", "top_status_ready"},
    {BattleStatus::GoFighting, "GoFighting", "top_status_go_fighting"},
    {BattleStatus::Battle, "Battle", "top_status_battle"},
    {BattleStatus::GoHome, "GoHome", "top_status_battle"},
    {BattleStatus::Finished, "Finished", "top_status_finished"},
    {BattleStatus::SelectEquipment, "SelectEquipment", "top_status_select_equipment"},
};

}  // namespace

std::optional<BattleStatus> BattleStatusNamed(std::string_view name) {
    // The match is exact: "Ready" is found, "ready" gives nullopt.
    const auto* row = std::ranges::find(kStatuses, name, &StatusRow::name);
    return row == std::end(kStatuses) ? std::nullopt : std::optional(row->status);
}

std::string ParseStatus(BattleStatus status) {
    const auto* row = std::ranges::find(kStatuses, status, &StatusRow::status);
    return row == std::end(kStatuses) ? "" : i18n::_(row->titleKey);
}

}  // namespace Yoln::R
