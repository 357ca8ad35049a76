/*
 * Plays recruitment posts and team invitations through the client's screen while the test drives
 * the servers' own lobby objects. A bot posts or joins on the server side, the client answers
 * through the toast or an invitation, and the outcome is checked on the screen and in the client's
 * own state. Each test goes home and enters the team room before anything else.
 */
#include "engine/ui/Image.h"
#include "home/page/UIHomeBattleView.h"
#include "net/login/LoginMgr.h"
#include "servers/lobby/LobbyServer.h"
#include "support/game/Journey.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln::Testing {
namespace {

class TeamInvites : public Journey {
protected:
    TeamInvites() { servers.Options().sociableBots = false; }

    Servers::LobbyBots& Bots() { return servers.Running().Lobby().Hall().Bots(); }
    Servers::Teams& Teams() { return servers.Running().Lobby().Hall().AllTeams(); }

    /// The seat that shows this nickname.
    static Ref<Node> SeatOf(const std::string& nick) {
        // Gives an empty reference when no seat carries the nickname, so the caller has to check
        // before using it.
        for (const Ref<Node>& seat : FindAll("UIHomeBattleView/Seat")) {
            if (TextOf(seat->Child("Text")) == nick) return seat;
        }
        return {};
    }
};

TEST_F(TeamInvites, TheToastOfAPostJoinsOverTheChatWindow) {
    GoHome();
    EnterTeamRoom();
    Tap("Chat/Open");
    Tap("Chat/Window");
    AwaitShown("UIChatView/Send");
    const std::string leader = Bots().Recruit(userId);
    AwaitShown("ToptipInvite/Join");
    Tap("ToptipInvite/Join");
    AwaitShown("UIConfirmView/Confirm");
    EXPECT_FALSE(Find("UIChatView"));
    Tap("UIConfirmView/Confirm");
    AwaitShown("UIHomeBattleView/Ready");
    EXPECT_EQ(LoginMgr::Instance().Team->UserId, leader);
}

TEST_F(TeamInvites, TheSendersOwnPostOffersAJoinThatLooksAsDeadAsItIs) {
    GoHome();
    EnterTeamRoom();
    // The button's material tells the dead look from the live one: set on the player's own post,
    // null on another's. The toast is looked up afresh at each call, since the first is dismissed
    // before the second comes.
    const auto face = [] { return Find("ToptipInvite/Join")->Get<ButtonObject>().TargetImage->GetMaterial(); };
    Tap("Chat/Recruit");
    AwaitShown("ToptipInvite/Join");
    Wait(1);
    Shot("recruitment-own");
    EXPECT_FALSE(Find("ToptipInvite/Join")->Get<ButtonObject>().IsEnabled());
    EXPECT_TRUE(face());

    Tap("ToptipInvite/Dismiss");
    // Without this wait the old toast, with its disabled button, could pass for the new one.
    Await([] { return !Find("ToptipInvite"); });
    Bots().Recruit(userId);
    AwaitShown("ToptipInvite/Join");
    EXPECT_TRUE(Find("ToptipInvite/Join")->Get<ButtonObject>().IsEnabled());
    EXPECT_FALSE(face());
}

TEST_F(TeamInvites, ANewcomerSeesTheMembersWhoAreReadyAlready) {
    const std::string leaderId = servers.AddVeteran("leader");
    GoHome();
    EnterTeamRoom();
    const auto& types = servers.Shared().tables.roomTypes;
    const std::string roomType = types.Get(StoredAccount().standing.scene).id;
    const Servers::Team& team = Teams().Found(Servers::Entrant::OfAccount(servers.Shared(), leaderId), roomType);
    const std::string memberId = Bots().JoinTeamOf(leaderId).value();
    // Searches again at each call and returns a copy, so nothing held across the wait points into
    // a member list that may change.
    const auto member = [&] { return *std::ranges::find(team.members, memberId, &Servers::Member::userId); };
    // The member is ready before the player joins, so the client has to learn that status on
    // joining and not from a later change.
    Await([&] { return member().status == Servers::MemberStatus::Ready; }, 60);

    TeamVo invitation;
    invitation.UserId = leaderId;
    invitation.Code = team.code;
    invitation.roomSize = types.Get(roomType).size;
    UIHomeBattleView::AcceptInvitationOnChat(invitation);
    AwaitShown("UIHomeBattleView/Ready");
    Wait(1);
    Shot("team-joined-ready");
    EXPECT_EQ(UIHomeBattleView::QueryUser(memberId)->Status, "3");
    const Ref<Node> seat = SeatOf(member().nick);
    ASSERT_TRUE(seat);
    EXPECT_FALSE(IsShown(seat->Child("loading")));
}

}  // namespace
}  // namespace Yoln::Testing
