/*
 * Builds the ranking from copies of the match's players. The match counts as finished once no more
 * than one non-mirror player is alive; until then all places and crowns are estimates. `myUserVo`
 * is a separate copy from the player's entry in `UserVos`, so a missing place is carried over to
 * it, and the forecast is made for it as well.
 */
#include "battle_ui/result/UIBattleResultContext.h"

#include "battle/rules/BoxUtils.h"
#include "guide/GuideMgr.h"
#include "net/FindBy.h"
#include "net/login/LoginMgr.h"
#include "net/records/Wire.h"
#include "net/socket/SfsMgr.h"

namespace Yoln {
namespace {

constexpr int kBountyRoomType = 100;

UserVoPtr CopyOf(const UserVo& player) {
    auto copy = std::make_shared<UserVo>();
    copy->UserId = player.UserId;
    copy->SyncFrom(player, false);
    return copy;
}

void PlaceSurvivors(const std::vector<UserVoPtr>& players) {
    for (int place = 1; const UserVoPtr& player : players) {
        // Order 0 marks a player without a place; places already given stay. Orders of 0, 3 and 2
        // become 1, 3 and 2.
        if (player->Order == 0) player->Order = place++;
    }
}

void EstimatePlaces(std::vector<UserVoPtr>& players, bool byBounty) {
    std::ranges::stable_sort(players, {}, [byBounty](const UserVoPtr& player) {
        // Puts the living first, then goes by Order, then by the larger Bounty or Hp, which the
        // minus sign brings forward. Two living players of Order 0 with Hp 40 and 70 and a dead
        // one come out as 70, 40, dead, with places 1, 2 and 3.
        return std::tuple(player->Dead(), player->Order, -std::int64_t{byBounty ? player->Bounty : player->Hp});
    });
    for (int place = 1; const UserVoPtr& player : players) {
        player->Order = place++;
        BoxUtils::ForeCastDuanweiCrown(*player, static_cast<int>(players.size()));
    }
}

}  // namespace

UserVoPtr CopyWithRewards(const UserVo& player) {
    const UserVoPtr copy = CopyOf(player);
    BoxUtils::CarryRewards(player, *copy);
    return copy;
}

UIBattleResultContext::UIBattleResultContext(const UserVo& myUser, const std::vector<UserVoPtr>& userVos)
    : BaseContext(UiType::UIBattleResultView), myUserVo(CopyWithRewards(myUser)) {
    for (const UserVoPtr& player : userVos) {
        if (!player->IsMirror) UserVos.push_back(CopyOf(*player));
    }
    const int size = static_cast<int>(UserVos.size());
    // In a match of 8, the seventh death finishes it. A scripted battle can be over with more
    // players alive.
    IsBattleFinished =
        std::ranges::count_if(UserVos, &UserVo::Dead) >= size - 1 || GuideMgr::Instance().IsScriptedBattleOver();
    if (IsBattleFinished) {
        PlaceSurvivors(UserVos);
    } else {
        EstimatePlaces(UserVos, IsBountyRoom());
    }

    const UserVoPtr entry = FindBy(UserVos, &UserVo::UserId, myUser.UserId);
    if (entry && myUserVo->Order == 0) myUserVo->Order = entry->Order;
    if (!IsBattleFinished) BoxUtils::ForeCastDuanweiCrown(*myUserVo, size);
}

bool UIBattleResultContext::IsBountyRoom() {
    const Sfs::RoomPtr room = SfsMgr::Instance().LastJoinedRoom();
    return room && Wire::TryRead<int>(room->variables, "roomType") == kBountyRoomType;
}

int UIBattleResultContext::MyBountyGold() const {
    const UserVoPtr me = FindBy(UserVos, &UserVo::UserId, LoginMgr::Instance().UserId());
    return me ? me->Bounty : 0;
}

}  // namespace Yoln
