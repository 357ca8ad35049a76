/*
 * Runs the bounty match on the home page, from its timed button through the queue to the entry
 * fee. The player enters the room, may pick a seat and presses ready; the server's reply fills the
 * queue, and pushes add or remove members until BountyRoomMatching sees a full room. Member status
 * Ready doubles as the mark of being queued. The fee is tested on the click, falls due when the
 * server accepts, and is taken from the account held here once the room is full.
 */
#include "core/config/records/Item.h"
#include "core/util/TimeHelper.h"
#include "engine/ui/Text.h"
#include "home/page/UIHomeBattleView.h"
#include "home/page/Widgets.h"
#include "home/shell/ButtonBig.h"
#include "meta/shop/UIAskMallContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/UICountDown.h"

namespace Yoln {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::hours BountyBegin = 19h;
constexpr std::chrono::hours BountyEnd = 21h;
constexpr int kEntryPrice = 4000;
constexpr float kFadeSeconds = 0.35f;

/// The time since midnight, by the server's clock.
std::chrono::seconds TimeOfDay() {
    const DateTime now = DateTimeExt::SyncForServer(TimeHelper::LocalNow());
    return now - std::chrono::floor<std::chrono::days>(now);
}

bool IsBountyOpen() {
    const auto time = TimeOfDay();
    // Both ends count as open, so 21:00:00 itself still passes.
    return time >= BountyBegin && time <= BountyEnd;
}

}  // namespace

void UIHomeBattleView::SetItemBountyUnlockButton() {
    SetShown(_status == MatchStatus::None && DataMgr::Instance().IsItemBountyUnlock(), {btnBounty});
    if (!IsShown(btnBounty)) return;

    auto& timer = btnBounty->Owner().Get<UICountDown>();
    const bool open = IsBountyOpen();
    timer.updateCountdown = open;
    timer.format = "距离结束\n{0}";
    if (!open) timer.countdown->SetText(fmt::format("下次开启\n{0}:00", BountyBegin.count()));
    const auto time = TimeOfDay();
    // Counted from today's midnight. At 18:30 this is 19h, leaving 1800 seconds; at 20:00 it is
    // 21h, leaving 3600; at 22:00 it is 43h, tomorrow's opening, leaving 75600.
    const auto next = open ? BountyEnd : time < BountyBegin ? BountyBegin : BountyBegin + 24h;
    // The end of the countdown calls this method again, which reads the clock afresh and starts
    // the next wait.
    timer.StartCountDown(TimeHelper::TimestampSeconds() + (next - time).count(),
                         Bind([this] { SetItemBountyUnlockButton(); }));
}

void UIHomeBattleView::TweenFadeOutBountyBtn() {
    // Also while it is hidden: an earlier fade may have been cut short, and the unlock can show it at any time.
    DoLayoutFade(btnBounty->Owner(), 1, kFadeSeconds, kFadeSeconds);
}

void UIHomeBattleView::EnterBountyRoom() {
    // The button is shown outside the opening hours too, so the hours are tested on entry.
    if (!IsBountyOpen()) {
        ToptipManager::AddMessage(fmt::format("赏金对决在每日{0}到{1}点开放", BountyBegin.count(), BountyEnd.count()),
                                  "id_bountyTip");
        return;
    }
    LoginLobby(FollowUp::BountyRoom);
    bountySeat = 0;
    AddMyself2Room();
    // Battle marks the player ready even if they stop at the offer of tickets; here that would read as queued.
    DoUpdateUserStatus(MyId(), MemberStatus::None, Tell::Nobody);
    SetView(MatchStatus::MatchUsers);
    fillMatchLayout();
}

void UIHomeBattleView::OnMatchUserItemClick(int index) {
    // A seat can be changed only until the player has queued.
    if (!isBountyRoom() || _status != MatchStatus::MatchUsers || imReady()) return;
    bountySeat = index;
    fillMatchLayout();
}

void UIHomeBattleView::SetBounty_Ready() {
    SetShown(isBountyRoom() && _status == MatchStatus::MatchUsers, {Bounty_Ready});
    const bool queued = imReady();
    const auto& parts = Bounty_Ready->Owner().Get<ButtonBig>();
    SetGray(Bounty_Ready->Owner(), queued);
    Bounty_Ready->EnableClick = !queued;
    SetShown(!queued, {parts.text, parts.tip});
    SetShown(queued, {parts.icon});
}

void UIHomeBattleView::OnBountyReadyClick() {
    if (!_inLobbyRoom) {
        ToptipManager::AddAlert("正在登录游戏大厅，请稍候...");
        return;
    }
    // Only tests the balance: 3999 is too little, 4000 is enough. PayBountyEntry takes the gold
    // later.
    if (DataMgr::Instance().GetUserItem(Item::Gold).Count < kEntryPrice) {
        return ContextMgr::Instance().Open<UIAskMallContext>(UIAskMallContext::Section::Gold);
    }
    APIMgr::Instance().MatchBountyMode(Bind([this](const MembersReply& reply) { MatchBountyModeFinished(reply); }));
    // Set before the reply arrives, so that SetBounty_Ready locks the button against a second
    // request. MatchBountyModeFinished takes the mark back if the server declines.
    DoUpdateUserStatus(MyId(), MemberStatus::Ready, Tell::Nobody);
    SetBounty_Ready();
}

void UIHomeBattleView::MatchBountyModeFinished(const MembersReply& reply) {
    // The player may have left the bounty room while the request was under way.
    if (!isBountyRoom()) return;
    if (reply.success) {
        for (const LobbyMember& member : reply.members) AddToBountyQueue(member, "MatchBountyModeFinished");
        _bountyEntryDue = true;
        RestartRoutine(BountyRoomMatching(), "BountyRoomMatching");
    } else {
        Log::Error("Match bounty mode failed by message: {}", reply.msg);
        DoUpdateUserStatus(MyId(), MemberStatus::None, Tell::Nobody);
    }
    fillMatchLayout();
    SetBounty_Ready();
}

void UIHomeBattleView::AddToBountyQueue(const LobbyMember& member, std::string_view source) {
    Log::Error("[{}] userId: {} nickName: {} avatar: {}", source, member.userId, member.nick, member.avatar);
    OnUserInviteOrLeave(MemberOf(member), false, false);
    // Members of the queue count as ready at once, so for them IsAllReady waits only for enough
    // players.
    DoUpdateUserStatus(member.userId, MemberStatus::Ready, Tell::Nobody);
}

void UIHomeBattleView::OnSfs_AnyBodyJoinTheBounty(const LobbyMember& push) {
    if (!isBountyRoom()) return;
    AddToBountyQueue(push, "AnyBodyJoinTheBounty");
    fillMatchLayout();
}

void UIHomeBattleView::OnSfs_AnyBodyLeaveTheBounty(const LobbyMember& push) {
    if (!isBountyRoom()) return;
    OnUserInviteOrLeave(MemberOf(push), false, true);
    fillMatchLayout();
    Log::Info("[AnyBodyLeaveTheBounty] userId: {}", push.userId);
}

Routine UIHomeBattleView::BountyRoomMatching() {
    // Lets MatchBountyModeFinished fill the layout and the button before a room that is already
    // full moves the view on.
    co_await NextFrame();
    while (!IsAllReady()) co_await TimeHelper::WFS_33;
    SetView(MatchStatus::MathUserFinish);
    PayBountyEntry();
    CloseConfirm();
}

// Called by BountyRoomMatching and OnMatchingUsersSync, whichever sees the full room first.
// Clearing the flag keeps the second call from charging again: 10000 becomes 6000 and stays there.
void UIHomeBattleView::PayBountyEntry() {
    if (std::exchange(_bountyEntryDue, false)) DataMgr::Instance().userInfo()->money -= kEntryPrice;
}

}  // namespace Yoln
