/*
 * Works out a player's crowns before and after a match, finds the tier for both counts, and
 * answers how the two tiers differ.
 */
#include "battle_ui/result/TierChange.h"

#include "core/config/ConfigMgr.h"
#include "core/config/LevelUpUtils.h"
#include "core/config/records/DuanWei.h"
#include "core/util/Strings.h"
#include "net/records/UserVo.h"

namespace Yoln {

std::optional<TierChange> TierChange::Of(const UserVo& player) {
    TierChange change;
    // Undoes the match: 130 crowns now, 30 won and a team bonus of 20 give a start of 80. Clamped,
    // as the difference can fall below zero.
    change.start = std::max(0, player.CurrentCrown - player.Crown - (player.InTeam ? kTeamCrowns : 0));
    change.end = std::max(0, player.CurrentCrown);
    change.before = LevelUpUtils::GetDuanweiForCrown(change.start);
    change.after = LevelUpUtils::GetDuanweiForCrown(change.end);
    // Past this point both tiers are set, which the other methods rely on when they dereference
    // them.
    if (!change.before || !change.after) return std::nullopt;

    const std::optional<int> id = ParseInt(change.after->Id());
    for (const DuanWei* tier : ConfigMgr::Instance().GetAll<DuanWei>()) {
        // A tier begins at the mark of the tier whose id is one lower: marks of 100 and 150 give
        // the upper one base 100 and width 50. A tier with none below it keeps base 0.
        if (id && ParseInt(tier->Id()) == *id - 1) change.base = tier->mark;
        change.top = std::max(change.top, tier->mark);
    }
    change.width = std::abs(change.after->mark - change.base);
    return change;
}

// The top tier has no end, so its mark says nothing about its height.
bool TierChange::IsRise() const {
    return !before->IsTopLevel() && (after->IsTopLevel() || (before->mark > 0 && after->mark > before->mark));
}

bool TierChange::IsFall() const {
    return !after->IsTopLevel() && (before->IsTopLevel() || (after->mark > 0 && after->mark < before->mark));
}

bool TierChange::IconChanged() const {
    return before->icon != after->icon;
}

bool TierChange::LevelChanged() const {
    return before->level != after->level;
}

std::string TierChange::Title() const {
    // Marks are compared if both tiers or neither is the top one; otherwise the top one counts as
    // higher.
    const bool up = before->IsTopLevel() == after->IsTopLevel() ? after->mark > before->mark : after->IsTopLevel();
    if (IconChanged()) return up ? "段位升阶" : "段位降阶";
    if (LevelChanged()) return up ? "段位晋级" : "段位降级";
    return "段位";
}

}  // namespace Yoln
