/*
 * Handles a chest in two steps and settles what becomes of a broken streak. OpenBox spends the
 * lightning and stores the rolled contents as text; ConfirmBox later grants exactly that text, so
 * the player receives what was shown. KeepWin uses up the broken streak, with or without restoring
 * it.
 */
#include <nlohmann/json.hpp>

#include "servers/accounts/Chests.h"
#include "servers/accounts/Settlement.h"
#include "servers/api/Endpoints.h"
#include "servers/api/Forms.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {
namespace {

/// Keeping a streak costs this for each lightning that it is worth.
constexpr int kKeepPricePerLightning = 2000;

}  // namespace

Json Endpoints::UpdateBoxInfo(Call& call) {
    return {{"user", UserForm(call.account)}};
}

Json Endpoints::OpenBox(Call& call) {
    Account& account = call.account;
    Standing& standing = account.standing;
    // Asking again, as after a lost reply, shows the same chest.
    if (account.chest.contents.empty()) {
        Require(standing.lightning > 0, "there is no chest to open");
        // The streak adds strikes but opens no chest by itself, as the check above looks at the
        // stored lightning alone.
        const int strikes = std::exchange(standing.lightning, 0) + StreakLightning(standing.winningStreak);
        account.chest.contents = RollChest(call.world, account, 0, strikes).ToText();
        Record(call.world, account, {TaskAction::OpenBox});
    }
    return {{"user", UserForm(account)}, {"battle", BattleForm(call)}};
}

Json Endpoints::ConfirmBox(Call& call) {
    Account& account = call.account;
    Require(!account.chest.contents.empty(), "no chest is open");
    // The contents are taken out as they are granted, so a second confirmation meets the check
    // above.
    Grant(account, Box::Parse(std::exchange(account.chest.contents, "")));
    return {{"user", UserForm(account)}};
}

Json Endpoints::KeepWin(Call& call) {
    Standing& standing = call.account.standing;
    // The offer is used up whatever the answer. A streak worth 2 lightnings costs 4000 gold to
    // keep; a refusal drops this change as well, and the offer stands.
    const int broken = std::exchange(standing.brokenStreak, 0);
    if (call.Int("keep") != 0) {
        Require(StreakLightning(broken) > 0, "there is no streak to keep");
        Charge(call.account, {ItemId::kGold, kKeepPricePerLightning * StreakLightning(broken)});
        standing.winningStreak = broken;
    }
    return {{"user", UserForm(call.account)}, {"battle", BattleForm(call)}};
}

}  // namespace Yoln::Servers
