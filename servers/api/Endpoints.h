#pragma once

#include "servers/api/Call.h"

/// The operations under "api/game/". AccountApi.cpp gives each its name on the wire.
namespace Yoln::Servers::Endpoints {

// ProfileEndpoints.cpp
Endpoint GetDetail, Guide, ChangeInfo, ChangeBg, SetUserLocation, SecCheck;

// ChestEndpoints.cpp
Endpoint UpdateBoxInfo, OpenBox, ConfirmBox, KeepWin;

// TaskEndpoints.cpp
Endpoint FinishTask, GetAllTask, FinishDailyTask, GetDailyAmountReward, ChangeDailyTask, FinishWeeklyTask,
    GetChapterReward, GetPassReward;

// ShopEndpoints.cpp
Endpoint UpgradeHero, UpgradeSkill, GetUserShopInfo, BuyBoxTicket, BuyCard, RefreshCard, GetMoneyPassReward, BuyPass,
    BuyShopItem, BuyPrivilege;

// MailEndpoints.cpp
Endpoint GetAllEmail, ChangeMailStatus;

// RankingEndpoints.cpp
Endpoint GetRanking;

}  // namespace Yoln::Servers::Endpoints
