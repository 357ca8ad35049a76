/*
 * Handles the extra mode that players vote for: ReadExtra stores the proposals from the room's
 * variables, and ParseExtra builds the winning one into ExtraData. The last two functions apply a
 * mode's rules, one to the cost of a lost duel and one to the colour of a name.
 */
#include "battle/BattleSimulator.h"
#include "battle/extra/ExtraModes.h"
#include "core/localize/i18n.h"
#include "net/Saturating.h"
#include "net/account/DataMgr.h"
#include "net/login/LoginMgr.h"
#include "net/records/Wire.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln {
namespace {

constexpr int kReversalMoney = 1000;

// Missing or malformed proposals give an empty list, so callers can loop without a check.
std::vector<Sfs::Object> Proposals(const std::optional<Sfs::Array>& extra) {
    return Wire::TryRead<std::vector<Sfs::Object>>(extra.value_or(Sfs::Array())).value_or(std::vector<Sfs::Object>());
}

}  // namespace

void BattleSimulator::ReadExtra(const Sfs::Object& variables) {
    Extra = Wire::TryRead<Sfs::Array>(variables, "extra").value_or(Sfs::Array());
}

void BattleSimulator::ParseExtra() {
    for (const Sfs::Object& mode : Proposals(Extra)) {
        const auto data = Wire::TryRead<Sfs::Object>(mode, "data");
        if (Wire::TryRead<int>(mode, "win") != 1 || !data) continue;
        // Must come before the DataMgr call, which asks ExtraData for the player's target.
        SetExtra(*data);
        DataMgr::Instance().SetExtraModeVo(
            Wire::TryRead<int>(mode, "id").value_or(-1), Wire::TryRead<std::string>(mode, "userId").value_or(""),
            ExtraData ? ExtraData->TargetOf(LoginMgr::Instance().UserId()) : std::nullopt);
        return;
    }
}

void BattleSimulator::SetExtra(const Sfs::Object& data) {
    try {
        // A mode that is refused or comes back null leaves the earlier ExtraData in place.
        if (ExtraBasePtr mode = ExtraBase::Make(data)) ExtraData = std::move(mode);
    } catch (const Sfs::Error& error) {
        Wire::LogRefused(error);
    }
}

bool BattleSimulator::VoteFinished() const {
    std::int64_t votes = 0;
    for (const Sfs::Object& mode : Proposals(Extra)) votes += Wire::TryRead<int>(mode, "votes").value_or(0);
    return Extra && votes >= std::ssize(_userVos);
}

// Returns the Hp to take, and spends a reversal when the cost would use up what is left. With Hp
// 5, cost 5 and 1 reversal it returns 0, adds kReversalMoney and leaves 0 reversals; with Hp 6 it
// returns 5. Call it once per charge, as it changes the player.
int BattleSimulator::UserHasReverseTimes(UserVo& player, int cost) {
    auto* reversals = ExtraAs<Extra8>();
    const int left = reversals ? reversals->QueryReverseTimes(player.UserId) : 0;
    if (player.Hp > cost || left <= 0) return cost;

    reversals->setReverseTimes(player.UserId, left - 1);
    player.Money = SaturatingAdd(player.Money, kReversalMoney);
    if (player.UserId == LoginMgr::Instance().UserId()) ToptipManager::AddMessage(i18n::_("extra8Message"));
    return 0;
}

Color R::UserInBattle::UserNameColor(const BattleSimulator* battleSimulator, const std::string& selfUserId,
                                     const UserVo& userVo) {
    if (userVo.UserId == selfUserId) return Color::FromRgba(Self);
    if (userVo.IsMirror) return Color::FromRgba(Mirror);
    const Extra1* feuds = battleSimulator ? battleSimulator->ExtraAs<Extra1>() : nullptr;
    return feuds && feuds->AreEnemies(selfUserId, userVo.UserId) ? Color::FromRgba(Danger) : Color::White();
}

}  // namespace Yoln
