#include "battle/BattleSimulator.h"
#include "engine/scene/Scenes.h"
#include "home/page/UIHomeBattleView.h"
#include "net/account/DataMgr.h"
#include "net/socket/SfsMgr.h"
#include "servers/lobby/LobbyServer.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

using ::testing::HasSubstr;
using Status = UIHomeBattleView::MatchStatus;

class Lobby : public Journey {
protected:
    Lobby() { servers.Options().sociableBots = false; }

    static Status PageStatus() { return UIHomeBattleView::Instace->Status(); }
    Servers::LobbyBots& Bots() { return servers.Running().Lobby().Hall().Bots(); }

    void GoHomeInARoomOf(int size) {
        SignUp();
        servers.UnlockRoomSize(userId, size);
        GoHome();
    }
};

TEST_F(Lobby, TheHomePageShowsTheAccountOnceTheNoticesAreRead) {
    LogIn();
    AwaitShown("UIBulletinView/Picture");
    Wait(1);
    Shot("notice");
    DismissNotices();
    Wait(1);
    Shot("home");
    EXPECT_EQ(TextOf("HomeUI/Gold"), std::to_string(StoredAccount().gold));
    EXPECT_EQ(TextOf("HomeUI/Name"), StoredAccount().nick);
    EXPECT_EQ(TextOf("UIHomeBattleView/Season/text (1)"), "赛季通行证 5级");

    Tap("HomeUI/Camp");
    AwaitShown("UICampView");
    Wait(1);
    Shot("camp");
    EXPECT_FALSE(IsShown("UIHomeBattleView"));
    Tap("HomeUI/Battle");
    AwaitShown("HomeUI/Gold");
    EnterTeamRoom();
}

TEST_F(Lobby, AFailedAccountRequestIsTriedAgain) {
    servers.RefuseNext("getDetail");
    GoHome();
    EXPECT_TRUE(DataMgr::Instance().battleInfo);
}

TEST_F(Lobby, MatchingCanBeCancelledAndASwipeLeadsHome) {
    GoHomeInARoomOf(4);
    EnterTeamRoom();
    Wait(1);
    Shot("team-room");
    EXPECT_EQ(FindAll("UIHomeBattleView/Seat/lock").size(), 4u);
    EXPECT_EQ(FindAll("UIHomeBattleView/Seat/Add").size(), 3u);
    Tap("UIHomeBattleView/Seat/Add");
    AwaitShown("UIInviteView");
    Wait(1);
    Shot("invite");
    Tap("UIInviteView/Confirm");

    Tap("UIHomeBattleView/StartMatch");
    Await([] { return TextOf("UIHomeBattleView/Status/Tip") == "30"; });
    Shot("matching");
    Tap("UIHomeBattleView/Cancel");
    Wait(10);
    EXPECT_EQ(PageStatus(), Status::MatchUsers);

    SwipeFromLeftEdge();
    Await([] { return PageStatus() == Status::None; });
    EXPECT_FALSE(SfsMgr::Instance().IsConnected());
    EnterTeamRoom();
}

TEST_F(Lobby, TheLeaderWaitsForAMemberToGetReadyAndCanKickThem) {
    GoHome();
    EnterTeamRoom();
    ASSERT_TRUE(Bots().JoinTeamOf(userId));
    AwaitShown("UIHomeBattleView/Seat/loading");
    Tap("UIHomeBattleView/StartMatch");
    EXPECT_FALSE(IsShown("UIHomeBattleView/Cancel"));

    Await([] { return !IsShown("UIHomeBattleView/Seat/loading"); });
    Shot("team-of-two");
    Tap("UIHomeBattleView/Seat/remove");
    Await([&] { return servers.RequestCount("Cmd_KickFromTeam") == 1; });
    EXPECT_EQ(UIHomeBattleView::GetMemberSize(), 1);
    FindMatch();
}

TEST_F(Lobby, AnExpiredInvitationIsRefusedWithAToast) {
    GoHome();
    TeamVo invitation;
    invitation.UserId = "nobody";
    invitation.Code = "123";
    UIHomeBattleView::AcceptInvitationOnChat(invitation);
    AwaitShown("ToptipHurt");
    EXPECT_EQ(TextOf("ToptipHurt"), "房间已关闭");
    EnterTeamRoom();
    FindMatch();
}

TEST_F(Lobby, TheHeroChoiceAndTheVoteLeadIntoTheBattle) {
    GoHome();
    EnterTeamRoom();
    FindMatch();
    Tap("UIHomeBattleView/Heroes/Hero[2]");
    Wait(1);
    EXPECT_EQ(servers.RequestCount("Cmd_SelectHero"), 0) << "the last hero is for VIPs";

    Tap("UIHomeBattleView/RefreshHeroes");
    Await([] { return TextOf("UIHomeBattleView/RefreshHeroes/Price") == "2"; });
    EXPECT_EQ(TextOf("RefreshHeroes/Count"), fmt::format("/{}", StoredAccount().props.at("I2")));
    Tap("UIHomeBattleView/Heroes/Hero[1]");
    Wait(0.5);
    Shot("hero-choice");
    const std::string chosen = BattleSimulator::Instance().MyUser()->HeroPool.at(1);
    Tap("UIHomeBattleView/ConfirmHero");

    AwaitShown("UIHomeBattleView/Modes/Mode", 60);
    Tap("UIHomeBattleView/Modes/Mode[1]");
    Wait(0.5);
    Shot("vote");
    Tap("UIHomeBattleView/Modes/Vote");
    Await([] { return !TextOf("UIHomeBattleView/Winner").empty(); }, 60);
    EXPECT_THAT(TextOf("UIHomeBattleView/Winner"), HasSubstr("中签"));
    Wait(3);
    Shot("loading");

    Await([] { return !Find("HomeUI") && !Find("UIHomeBattleView"); });
    EXPECT_EQ(Scenes::CurrentName(), "BattleScene");
    EXPECT_EQ(BattleSimulator::Instance().MyUser()->heroVo->ConfigId, chosen);
}

TEST_F(Lobby, ARestartRejoinsTheMatchBehindTheGreyBanner) {
    GoHome();
    EnterMatch();
    Restart();
    servers.RefuseNext(Servers::Faults::kJoinRoom);
    LogIn();
    DismissNotices();
    AwaitShown("UIHomeBattleView/RejoinBanner");
    // The refused join starts over from the account.
    DismissNotices();
    AwaitShown("UIHomeBattleView/RejoinBanner");
    Wait(2);
    Shot("rejoin");
    Await([] { return !Find("HomeUI"); }, 60);
    EXPECT_EQ(Scenes::CurrentName(), "BattleScene");
    EXPECT_TRUE(BattleSimulator::Instance().QueryHeroByUserId(userId));
}

TEST_F(Lobby, PagesOpenedBeforeTheAccountArrivesDoNotHoldUpTheRejoin) {
    GoHome();
    EnterMatch();
    Restart();
    servers.RefuseNext("getDetail");
    LogIn();
    Tap("HomeUI/Store");
    AwaitShown("UIMallView");
    servers.RefuseNext("getDetail");
    Tap("HomeUI/Battle");
    Tap("HomeUI/Avatar");
    AwaitShown("UIUserInfoView");
    // The request that is tried again brings the notices over the profile.
    DismissNotices();
    AwaitShown("UIHomeBattleView/RejoinBanner");
    EXPECT_FALSE(IsShown("UIUserInfoView"));
    Await([] { return !Find("HomeUI"); }, 60);
    EXPECT_EQ(Scenes::CurrentName(), "BattleScene");
    EXPECT_EQ(servers.RequestCount("getDetail"), 4) << "the first run's, two refused, and one retried";
}

}  // namespace
}  // namespace Yoln::Testing
