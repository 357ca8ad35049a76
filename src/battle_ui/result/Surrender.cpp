/*
 * Decides what a quit request leads to: the ranking, a notice with the time left, or a
 * confirmation that sends the surrender.
 */
#include "battle_ui/result/Surrender.h"

#include "battle/BattleSimulator.h"
#include "battle_ui/result/UIBattleResultContext.h"
#include "core/localize/i18n.h"
#include "core/settings/GameConfig.h"
#include "core/util/TimeHelper.h"
#include "net/api/APIMgr.h"
#include "ui/dialogs/UIConfirmExitContext.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln {
namespace {

constexpr std::int64_t kNoSurrenderMilliseconds = 180'000;

void AdmitDefeat() {
    // When the server agrees, its push eliminates the player and opens the ranking.
    APIMgr::Instance().AdmitDefeat([](const CommandReply& reply) {
        // Passing the checks in QuitOrSurrender does not settle it: the server can still refuse,
        // and that is reported here.
        if (!reply.success) ToptipManager::AddAlert("你现在还不能认输");
    });
}

}  // namespace

void QuitOrSurrender() {
    BattleSimulator& match = BattleSimulator::Instance();
    if (const UserVoPtr me = match.MyUser(); me && me->Order >= 1) {
        return match.TryOpenResultView(std::make_shared<UIBattleResultContext>(*me, match.UserVos()));
    }
    // In milliseconds. With CreateAt at 1,000,000 a surrender is refused up to and including
    // 1,180,000; on a dev service the wait is zero.
    const std::int64_t allowedAfter =
        match.CreateAt + (GameConfig::Instance().IsDevService() ? 0 : kNoSurrenderMilliseconds);
    if (TimeHelper::Timestamp() <= allowedAfter) {
        const int secondsLeft = TimeHelper::TimeDiffSecondFromNowByMilliseconds(allowedAfter);
        ToptipManager::AddAlert("开局3分钟后才能退出，剩余：" + TimeHelper::FormatSeconds(secondsLeft));
        return;
    }
    ContextMgr::Instance().Open<UIConfirmExitContext>(
        i18n::_("ConfirmExitBattle", "退出将无法返回对局，您的英雄将直接认输!\n你确认退出吗？"), "", AdmitDefeat);
}

}  // namespace Yoln
