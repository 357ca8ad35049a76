/*
 * These journeys play the home page, the team room, matchmaking, the hero choice and the vote by
 * tapping on-screen paths, then compare the screen with the client's singletons and the records of
 * the test servers. A case first shapes the account, the assets or the next server reply, and then
 * goes home, because the pages act on what they find on arrival. From there the usual path is
 * GoHome, EnterTeamRoom, FindMatch, a hero, a mode and the battle scene. Faults are armed for the
 * next request of a given name, so their place in the sequence matters.
 */
#include "battle/BattleSimulator.h"
#include "battle/GameConf.h"
#include "core/config/ModeConst.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "home/page/UIHomeBattleView.h"
#include "net/account/DataMgr.h"
#include "net/login/LoginMgr.h"
#include "net/socket/SfsMgr.h"
#include "servers/lobby/LobbyServer.h"
#include "support/game/Journey.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln::Testing {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;
using Status = UIHomeBattleView::MatchStatus;

// The helpers that use userId need an account first, which is why the two special ways home begin
// with SignUp.
class Lobby : public Journey {
protected:
    // Bots stay out unless a test calls one in through Bots(), so seat and member counts depend on
    // the test's own steps.
    Lobby() { servers.Options().sociableBots = false; }

    static Status PageStatus() { return UIHomeBattleView::Instace->Status(); }
    static float BackdropX() { return Find("senlin_ui/Camera")->LocalPosition().x; }
    Servers::LobbyBots& Bots() { return servers.Running().Lobby().Hall().Bots(); }

    /// Where the lobby has the player, and in what state.
    std::optional<Servers::MemberStatus> StatusOnServer() {
        const Servers::Team* team = servers.Running().Lobby().Hall().AllTeams().Find(userId);
        // Being in no team gives nullopt, which compares unequal to every status, so an
        // expectation fails cleanly instead of reading through a null team.
        if (!team) return std::nullopt;
        // Relies on the team that was found by userId listing that same user among its members.
        return std::ranges::find(team->members, userId, &Servers::Member::userId)->status;
    }

    void GoHomeWithoutTickets() {
        SignUp();
        // Done between SignUp and GoHome: the account must exist to be changed, and the home page
        // must already meet it without tickets.
        servers.ChangeAccount(userId, [this](Servers::Account& account) {
            account.chest.tickets = 0;
            // The chest's timer starts at the present moment of the test clock, converted from
            // milliseconds to seconds.
            account.chest.timerStart = clock.UnixMilliseconds() / 1000;
        });
        GoHome();
    }

    void GoHomeInARoomOf(int size) {
        SignUp();
        // The larger room has to be unlocked before the home page opens, since the tests count the
        // seats without changing the account again.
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
    // The expected texts come from the server's copy of the account, so the test holds whatever
    // gold, name or tickets a new account is given.
    EXPECT_EQ(TextOf("HomeUI/Gold"), std::to_string(StoredAccount().gold));
    EXPECT_EQ(TextOf("HomeUI/Name"), StoredAccount().nick);
    EXPECT_EQ(TextOf("UIHomeBattleView/Season/text (1)"), "赛季通行证 5级");
    EXPECT_EQ(TextOf("UIHomeBattleView/TreasureBox/Tickets/Label"), fmt::format("{}/3", StoredAccount().chest.tickets));
    // Any of the three banner texts will do, since the test does not control which one is up at
    // this moment.
    EXPECT_THAT(TextOf("UIHomeBattleView/Banners"),
                AnyOf("当前为测试版本，并不代表最终品质", "若在游戏中遇到问题可联系客服告诉我们",
                      "非付费删档测试，每日可领取代金券"));
    EXPECT_TRUE(IsShown("UIHomeBattleView/Mail/Dot"));
    // With the picture hidden and the backdrop untinted, what is seen is the loaded forest; the
    // next test covers the tinted case.
    EXPECT_FALSE(IsShown("UIHomeBattleView/Scene/Picture"));
    EXPECT_EQ(Find("HomeUI/Canvas/Backdrop")->Get<RawImage>().GetColor(), Color::White());
    Tap("UIHomeBattleView/Social");
    Tap("UIShowQQGroupView/Close");

    // Each entry has its own place in the forest, and the camera glides there.
    const std::tuple<const char*, const char*, float> entries[] = {
        {"Store", "UIMallView", -4}, {"Hero", "UIHomeHeroView", -2},           {"Card", "UIHomeCardView", 2},
        {"Camp", "UICampView", 6},   {"Battle", "UIHomeBattleView/Battle", 0},
    };
    // The entries are visited in order, so each glide starts where the last one ended: Hero goes
    // from -4 to -2, and Battle, the last, from 6 back to 0.
    for (const auto& [entry, page, x] : entries) {
        const float from = BackdropX();
        Tap(fmt::format("HomeUI/{}", entry));
        // Three frames in, the camera must have left its old place and still be more than 0.5
        // short of the new one. For Hero that means neither at -4 nor within -2.5 to -1.5, so a
        // jump fails as surely as standing still.
        Steps(3);
        EXPECT_GT(std::abs(BackdropX() - from), 0) << entry;
        EXPECT_GT(std::abs(BackdropX() - x), 0.5f) << entry;
        AwaitShown(page);
        // The comparison is exact, so the glide has to finish on the very value and not merely
        // come near it.
        Await([x] { return BackdropX() == x; }, 5);
        // The string_view makes this a comparison of characters; two plain const char pointers
        // would be compared by address.
        EXPECT_EQ(IsShown("UIHomeBattleView"), entry == std::string_view("Battle")) << entry;
        // The checks below hold for the camp alone, which hides the gold counter.
        if (entry != std::string_view("Camp")) continue;
        Shot("camp");
        EXPECT_FALSE(IsShown("HomeUI/Gold"));
    }
    // The loop ended on Battle, so the counter that the camp hid must have come back.
    AwaitShown("HomeUI/Gold");
    EnterTeamRoom();
}

TEST_F(Lobby, TheBackdropIsGreenUntilTheForestHasLoaded) {
    // Removed before the home page is built, so the forest is missing for the whole test and the
    // tint cannot be replaced.
    assets.Remove("Prefabs/Scenes/senlin_ui");
    GoHome();
    EXPECT_EQ(Find("HomeUI/Canvas/Backdrop")->Get<RawImage>().GetColor(), Color::FromRgba(0x3D7951FF));
}

TEST_F(Lobby, AFailedAccountRequestIsTriedAgain) {
    // Only one request is refused. Reaching home with battleInfo filled in therefore shows that a
    // further request was made and answered.
    servers.RefuseNext("getDetail");
    GoHome();
    EXPECT_TRUE(DataMgr::Instance().battleInfo);
}

TEST_F(Lobby, MatchingCanBeCancelledAndASwipeLeadsHome) {
    GoHomeInARoomOf(4);
    EnterTeamRoom();
    Wait(1);
    Shot("team-room");
    // With a room of four the player takes one seat and three can be filled, while the other four
    // remain locked.
    EXPECT_EQ(FindAll("UIHomeBattleView/Seat/lock").size(), 4u);
    EXPECT_EQ(FindAll("UIHomeBattleView/Seat/Add").size(), 3u);
    Tap("UIHomeBattleView/Seat/Add");
    AwaitShown("UIInviteView");
    Wait(1);
    Shot("invite");
    Tap("UIInviteView/Confirm");
    Tap("UIHomeBattleView/Header/Invite");
    Tap("UIInviteView/Close");
    // The closing invite page must be gone before the next tap, which is meant for the team room
    // beneath it.
    Await([] { return !Find("UIInviteView"); });

    Tap("UIHomeBattleView/StartMatch");
    Await([] { return TextOf("UIHomeBattleView/Status/Tip") == "30"; });
    Shot("matching");
    Tap("UIHomeBattleView/Cancel");
    // Ten seconds give a match that was not really cancelled time to come through and move the
    // page on from MatchUsers.
    Wait(10);
    EXPECT_EQ(PageStatus(), Status::MatchUsers);

    SwipeFromLeftEdge();
    Await([] { return PageStatus() == Status::None; });
    // Leaving the team room also drops the socket, so entering again below proves that a fresh
    // connection can be made.
    EXPECT_FALSE(SfsMgr::Instance().IsConnected());
    EnterTeamRoom();
}

TEST_F(Lobby, TheLeaderWaitsForAMemberToGetReadyAndCanKickThem) {
    GoHome();
    EnterTeamRoom();
    // An assertion, because without a second member every later step would wait for something that
    // cannot appear.
    ASSERT_TRUE(Bots().JoinTeamOf(userId));
    AwaitShown("UIHomeBattleView/Seat/loading");
    // The member's seat is still loading, so this tap must not start matching; a Cancel button
    // would be the sign that it did.
    Tap("UIHomeBattleView/StartMatch");
    EXPECT_FALSE(IsShown("UIHomeBattleView/Cancel"));

    Await([] { return !IsShown("UIHomeBattleView/Seat/loading"); });
    Shot("team-of-two");
    Tap("UIHomeBattleView/Seat/remove");
    // The kick is confirmed by the server's request count first, and only then is the client's
    // member count compared.
    Await([&] { return servers.RequestCount("Cmd_KickFromTeam") == 1; });
    EXPECT_EQ(UIHomeBattleView::GetMemberSize(), 1);
    FindMatch();
}

TEST_F(Lobby, WithoutTicketsTheLeaderIsAskedOnceAndPlaysOn) {
    GoHomeWithoutTickets();
    Tap("UIHomeBattleView/Battle");
    AwaitShown("UIAskMallView/GiveUp");
    Wait(1);
    Shot("no-tickets");
    EXPECT_EQ(TextOf("UIAskMallView/GiveUp"), "继续对战 对战后不会开启宝箱");
    Tap("UIAskMallView/GiveUp");
    // Both conditions are needed: the room must have been joined on the socket and the page must
    // offer the start button.
    Await([] { return SfsMgr::Instance().LastJoinedRoom() && IsShown("UIHomeBattleView/StartMatch"); });
    // The leader counts as ready on entering, without pressing anything, unlike the member in the
    // next test who starts as Present.
    EXPECT_EQ(StatusOnServer(), Servers::MemberStatus::Ready);

    Tap("UIHomeBattleView/StartMatch");
    AwaitShown("UIHomeBattleView/Cancel");
    // The answer given on entering the room also covers the start of the match.
    EXPECT_FALSE(Find("UIAskMallView")) << "asked only once";
    Await([&] { return servers.RequestCount("Cmd_Match") == 1; });
    AwaitShown("UIHomeBattleView/Heroes/Hero/Video", 60);
    // A whole match was found without tickets, and the stored count must still be zero rather than
    // negative.
    EXPECT_EQ(StoredAccount().chest.tickets, 0);
}

TEST_F(Lobby, AMemberWithoutTicketsIsAskedAtEveryReady) {
    GoHomeWithoutTickets();
    Tap("UIHomeBattleView/Battle");
    // This first answer is given as leader of an own team. The member is asked again below, so the
    // answer does not carry over.
    Tap("UIAskMallView/GiveUp");
    Await([] { return SfsMgr::Instance().LastJoinedRoom() && IsShown("UIHomeBattleView/Back"); });
    // The bot's invitation appears as a toast on the page, and joining through it asks for one
    // more confirmation.
    Bots().Recruit(userId);
    Tap("ToptipInvite/Join");
    Tap("UIConfirmView/Confirm");
    AwaitShown("UIHomeBattleView/Ready");
    Wait(1);
    Shot("member");
    EXPECT_EQ(StatusOnServer(), Servers::MemberStatus::Present);

    Tap("UIHomeBattleView/Ready");
    // Closing the question differs from giving up the chest: the player stays Present on the
    // server and the Ready button remains.
    Tap("UIAskMallView/Close");
    Await([] { return !Find("UIAskMallView"); });
    EXPECT_TRUE(IsShown("UIHomeBattleView/Ready"));
    EXPECT_EQ(StatusOnServer(), Servers::MemberStatus::Present);

    Tap("UIHomeBattleView/Ready");
    Tap("UIAskMallView/GiveUp");
    Await([&] { return StatusOnServer() == Servers::MemberStatus::Ready; });
    EXPECT_FALSE(IsShown("UIHomeBattleView/Ready"));
    // The leader sets off as soon as its guest is ready, and the member's page follows.
    AwaitShown("UIHomeBattleView/Heroes/Hero/Video", 60);
}

TEST_F(Lobby, AnExpiredInvitationIsRefusedWithAToast) {
    GoHome();
    // Built by hand with a user and code that belong to no team, and passed straight to the
    // handler without going through the chat.
    TeamVo invitation;
    invitation.UserId = "nobody";
    invitation.Code = "123";
    UIHomeBattleView::AcceptInvitationOnChat(invitation);
    AwaitShown("ToptipHurt");
    EXPECT_EQ(TextOf("ToptipHurt"), "房间已关闭");
    // The refusal must leave nothing behind that blocks the player's own room or a normal match.
    EnterTeamRoom();
    FindMatch();
}

TEST_F(Lobby, AnInvitationInTheBuildSettingsJoinsThatTeamAtStart) {
    SignUp();
    // The bot must have its team before the settings are written, because they carry that team's
    // leader and code.
    const std::string leader = Bots().Recruit(userId);
    ChangeBuildSettings({{"InputTeamCode", true},
                         {"InviterUserId", leader},
                         {"InviterCode", servers.Running().Lobby().Hall().AllTeams().Find(leader)->code}});
    // The changed settings are meant for the start of the game, so the client is restarted before
    // it goes home.
    Restart();
    GoHome();
    AwaitShown("UIHomeBattleView/Ready");
    // The client and the server are checked separately, since the page could show a team that the
    // server never put the player in.
    EXPECT_EQ(LoginMgr::Instance().Team->UserId, leader);
    EXPECT_EQ(servers.Running().Lobby().Hall().AllTeams().Find(userId)->LeaderId(), leader);
    EXPECT_EQ(StatusOnServer(), Servers::MemberStatus::Present);
}

TEST_F(Lobby, AMistypedVoteCountLeavesTheVoteGoingOn) {
    GoHome();
    EnterTeamRoom();
    FindMatch();
    Tap("UIHomeBattleView/ConfirmHero");
    AwaitShown("UIHomeBattleView/Modes/Mode", 60);
    const int mode = ModeConst::modes[1].modeId;
    // The votes are text where a number belongs. The array also holds a single mode, so one row on
    // the page shows that the new data was taken in and drawn.
    BattleSimulator::Instance().Extra = Sfs::Array{Sfs::Object{{"id", mode}, {"votes", "many"}}};
    Wait(1.2);
    EXPECT_EQ(FindAll("UIHomeBattleView/Modes/Mode").size(), 1U);
}

TEST_F(Lobby, TheHeroChoiceAndTheVoteLeadIntoTheBattle) {
    GoHome();
    EnterTeamRoom();
    FindMatch();
    // Indices in paths start at 0, so Hero[2] is the third offer; the count of 0 below shows that
    // no request left the client.
    Tap("UIHomeBattleView/Heroes/Hero[2]");
    Wait(1);
    EXPECT_EQ(servers.RequestCount("Cmd_SelectHero"), 0) << "the last hero is for VIPs";

    Tap("UIHomeBattleView/RefreshHeroes");
    // The price stands at 1 before the first reroll, so 2 means that the server's answer has
    // arrived.
    Await([] { return TextOf("UIHomeBattleView/RefreshHeroes/Price") == "2"; });
    EXPECT_EQ(TextOf("RefreshHeroes/Count"), fmt::format("/{}", StoredAccount().props.at("I2")));
    Tap("UIHomeBattleView/Heroes/Hero[1]");
    Wait(0.5);
    Shot("hero-choice");
    // Read after the reroll, which deals a new pool, and with the same index 1 as the tapped hero,
    // so it can be compared in the battle.
    const std::string chosen = BattleSimulator::Instance().MyUser()->HeroPool.at(1);
    Tap("UIHomeBattleView/ConfirmHero");

    AwaitShown("UIHomeBattleView/Modes/Mode", 60);
    Tap("UIHomeBattleView/Modes/Mode[1]");
    Wait(0.5);
    Shot("vote");
    // Picking a mode removes the tip even before the vote is sent; a player who never picks keeps
    // it, as a later test checks.
    EXPECT_FALSE(IsShown("UIHomeBattleView/Modes/vote_tip"));
    Tap("UIHomeBattleView/Modes/Vote");
    Await([] { return !TextOf("UIHomeBattleView/Winner").empty(); }, 60);
    EXPECT_THAT(TextOf("UIHomeBattleView/Winner"), HasSubstr("中签"));
    Wait(3);
    Shot("match-loading");

    // Both pages have to be gone before the scene is read, as the change of scene takes time after
    // the draw.
    Await([] { return !Find("HomeUI") && !Find("UIHomeBattleView"); });
    EXPECT_EQ(Scenes::CurrentName(), "BattleScene");
    EXPECT_EQ(BattleSimulator::Instance().MyUser()->heroVo->ConfigId, chosen);
}

TEST_F(Lobby, ARerollWhoseReplyNeverComesIsGivenUpWhileTheChoiceLasts) {
    GoHome();
    EnterTeamRoom();
    FindMatch();
    servers.SpoilNext("Cmd_UseProp", Servers::Fault::Drop);
    Tap("UIHomeBattleView/RefreshHeroes");
    // The client must give up within half of the choice time, so that the second attempt below
    // still falls inside it.
    AwaitShown("ToptipHurt", GameConf::SELECT_HERO_SECONDS / 2.0);
    EXPECT_EQ(TextOf("ToptipHurt"), "操作失败，请重试");
    EXPECT_EQ(TextOf("UIHomeBattleView/RefreshHeroes/Price"), "1");
    Tap("UIHomeBattleView/RefreshHeroes");
    Await([] { return TextOf("UIHomeBattleView/RefreshHeroes/Price") == "2"; });
    // The dropped request counts too: one that was lost and one that was answered.
    EXPECT_EQ(servers.RequestCount("Cmd_UseProp"), 2);
}

TEST_F(Lobby, ARerollAnsweredAfterItWasGivenUpShowsWhatTheServerDealt) {
    GoHome();
    EnterTeamRoom();
    FindMatch();
    // Unlike Drop, Hold keeps the reply back until ReleaseHeld, so the client gives up on a reroll
    // that the server has carried out.
    servers.SpoilNext("Cmd_UseProp", Servers::Fault::Hold);
    Tap("UIHomeBattleView/RefreshHeroes");
    AwaitShown("ToptipHurt", GameConf::SELECT_HERO_SECONDS / 2.0);
    EXPECT_EQ(TextOf("UIHomeBattleView/RefreshHeroes/Price"), "1");
    // The reply of a slow link comes at last: the server has dealt, and the next reroll costs more.
    servers.ReleaseHeld(userId);
    // No further tap is made here, so the late reply alone must raise the price from 1 to 2.
    Await([] { return TextOf("UIHomeBattleView/RefreshHeroes/Price") == "2"; });
    EXPECT_EQ(TextOf("RefreshHeroes/Count"), fmt::format("/{}", StoredAccount().props.at("I2")));
}

TEST_F(Lobby, ARerollBehindAReplyThatCannotBeReadShowsWhatTheServerDealt) {
    GoHome();
    EnterTeamRoom();
    FindMatch();
    servers.SpoilNext("Cmd_UseProp", Servers::Fault::Mistype);
    Tap("UIHomeBattleView/RefreshHeroes");
    AwaitShown("ToptipHurt");
    // A reference to the server's own player, so each poll below compares with its present pool
    // and not with a copy taken earlier.
    const Servers::Player& onServer = servers.Running().Battle().RoomOf(userId)->PlayerOf(userId);
    Await([&] { return BattleSimulator::Instance().MyUser()->HeroPool == onServer.heroPool; });
    Await([] { return TextOf("UIHomeBattleView/RefreshHeroes/Price") == "2"; });
    Await([this] { return TextOf("RefreshHeroes/Count") == fmt::format("/{}", StoredAccount().props.at("I2")); });
}

TEST_F(Lobby, AConfirmationBehindAReplyThatCannotBeReadShowsTheHeroThatTheServerTook) {
    GoHome();
    EnterTeamRoom();
    FindMatch();
    const std::string chosen = BattleSimulator::Instance().MyUser()->HeroPool.at(0);
    Tap("UIHomeBattleView/Heroes/Hero");
    // Choosing a hero already sends Cmd_SelectHero. The fault is armed only once that request has
    // been counted, otherwise it would hit the choice and not the confirmation.
    Await([this] { return servers.RequestCount("Cmd_SelectHero") == 1; });
    servers.SpoilNext("Cmd_SelectHero", Servers::Fault::Mistype);
    Tap("UIHomeBattleView/ConfirmHero");
    // Either a toast or a clickable confirm button would mean that the page took the confirmation
    // for failed. The button is looked up on each poll and may be missing.
    const auto offeredAgain = [] {
        const auto confirm = Find("UIHomeBattleView/ConfirmHero");
        return IsShown("ToptipHurt") || (confirm && IsShown(*confirm) && confirm->Get<ButtonObject>().EnableClick);
    };
    // Success here is that nothing happens for five seconds, so the wait is expected to run out.
    EXPECT_FALSE(WaitUntil(offeredAgain, 5)) << "the confirmation was shown failed";
    ASSERT_TRUE(BattleSimulator::Instance().MyUser()->heroVo);
    EXPECT_EQ(BattleSimulator::Instance().MyUser()->heroVo->ConfigId, chosen);
    // One request for the choice and one for the confirmation; a third would mean that the client
    // had sent it again.
    EXPECT_EQ(servers.RequestCount("Cmd_SelectHero"), 2);
}

TEST_F(Lobby, ARefusedRefreshOrConfirmationLeavesTheHeroChoiceOpen) {
    const auto toldOfFailure = [this] {
        AwaitShown("ToptipHurt");
        EXPECT_EQ(TextOf("ToptipHurt"), "操作失败，请重试");
        // Waits for the toast to leave as well, so the second use cannot be satisfied by the toast
        // of the first failure.
        Await([] { return !IsShown("ToptipHurt"); });
    };
    GoHome();
    EnterTeamRoom();
    FindMatch();
    servers.SpoilNext("Cmd_UseProp", Servers::Fault::Refuse);
    Tap("UIHomeBattleView/RefreshHeroes");
    toldOfFailure();
    EXPECT_EQ(TextOf("UIHomeBattleView/RefreshHeroes/Price"), "1");
    Tap("UIHomeBattleView/RefreshHeroes");
    Await([] { return TextOf("UIHomeBattleView/RefreshHeroes/Price") == "2"; });

    Tap("UIHomeBattleView/Heroes/Hero[1]");
    // The choice's own request must have passed before the next one is spoiled, so that the
    // refusal meets the confirmation.
    Await([this] { return servers.RequestCount("Cmd_SelectHero") == 1; });
    servers.SpoilNext("Cmd_SelectHero", Servers::Fault::Refuse);
    Tap("UIHomeBattleView/ConfirmHero");
    toldOfFailure();
    // A different hero from the refused one, which shows that the choice itself is open again and
    // not just the button.
    const std::string chosen = BattleSimulator::Instance().MyUser()->HeroPool.at(0);
    Tap("UIHomeBattleView/Heroes/Hero");
    Tap("UIHomeBattleView/ConfirmHero");
    Await([] { return BattleSimulator::Instance().MyUser()->heroVo != nullptr; });
    EXPECT_EQ(BattleSimulator::Instance().MyUser()->heroVo->ConfigId, chosen);
}

TEST_F(Lobby, APlayerWhoPicksNoModeKeepsTheTipBesideTheDrawnWinner) {
    GoHome();
    EnterTeamRoom();
    FindMatch();
    Tap("UIHomeBattleView/Heroes/Hero[1]");
    Tap("UIHomeBattleView/ConfirmHero");
    AwaitShown("UIHomeBattleView/Modes/Mode", 60);
    EXPECT_TRUE(IsShown("UIHomeBattleView/Modes/vote_tip"));
    Await([] { return !TextOf("UIHomeBattleView/Winner").empty(); }, 60);
    Shot("vote-drawn");
    // Checked again after the draw, because the tip has to survive the page's change to the
    // winner.
    EXPECT_TRUE(IsShown("UIHomeBattleView/Modes/vote_tip"));
}

TEST_F(Lobby, ARestartRejoinsTheMatchBehindTheGreyBanner) {
    GoHome();
    EnterMatch();
    Restart();
    // Armed before logging in, since the rejoin starts by itself once the notices are dismissed.
    servers.RefuseNext(Servers::Faults::kJoinRoom);
    LogIn();
    DismissNotices();
    AwaitShown("UIHomeBattleView/RejoinBanner");
    // The refused join is given up at once, and the page that is built again offers the rejoin instead of starting it;
    // the notices, which have been read, do not come back.
    AwaitShown("UIConfirmView/Confirm", 2);
    Tap("UIConfirmView/Confirm");
    Tap("UIHomeBattleView/RejoinOffer");
    AwaitShown("UIHomeBattleView/RejoinBanner");
    Wait(2);
    Shot("rejoin");
    // The match is rejoined past the hero choice, so its button must not appear while the banner
    // is up.
    EXPECT_FALSE(IsShown("UIHomeBattleView/ConfirmHero"));
    EXPECT_FALSE(IsShown("UIHomeBattleView/Scene/Picture"));
    EXPECT_EQ(Find("HomeUI/Canvas/Backdrop")->Get<RawImage>().GetColor(), Color::White());
    Await([] { return !Find("HomeUI"); }, 60);
    EXPECT_EQ(Scenes::CurrentName(), "BattleScene");
    // The scene alone could be empty; finding the player's hero shows that the battle's state was
    // restored too.
    EXPECT_TRUE(BattleSimulator::Instance().QueryHeroByUserId(userId));
}

TEST_F(Lobby, PagesOpenedBeforeTheAccountArrivesDoNotHoldUpTheRejoin) {
    GoHome();
    EnterMatch();
    Restart();
    servers.RefuseNext("getDetail");
    LogIn();
    // The page tells of the failure; the player leaves it to ask again by itself, and the server is slow to answer.
    Tap("UIConfirmView/Cancel");
    // Set after the refusal has been shown, so the repeated request stays unanswered while the
    // pages below are tried.
    servers.Options().accountsSilent = true;
    // The menus' pages wait for the account; the profile does not.
    Tap("HomeUI/Store");
    EXPECT_FALSE(Find("UIMallView"));
    Tap("HomeUI/Avatar");
    AwaitShown("UIUserInfoView");
    // The request that was tried again brings the notices over the profile.
    servers.Options().accountsSilent = false;
    DismissNotices();
    AwaitShown("UIHomeBattleView/RejoinBanner");
    // The rejoin must close the profile that was opened in the meantime, not wait behind it.
    EXPECT_FALSE(IsShown("UIUserInfoView"));
    Await([] { return !Find("HomeUI"); }, 60);
    EXPECT_EQ(Scenes::CurrentName(), "BattleScene");
    EXPECT_EQ(servers.RequestCount("getDetail"), 3) << "the first run's, one refused, and one retried";
}

}  // namespace
}  // namespace Yoln::Testing
