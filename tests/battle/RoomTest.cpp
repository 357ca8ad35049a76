/*
 * Drives the client's match through a scripted room and checks the state, actors and events that
 * follow. Tests edit the shared list of players first, since Join presents it to the match; later
 * changes come through Push for a single message and Set for the room's own values. A list
 * returned by Record keeps filling by reference, so it is taken before the step whose events it is
 * to hold. Results that depend on the clock need Wait, and Quit ends one match before the next
 * Join.
 */
#include "battle/extra/ExtraModes.h"
#include "battle/scene/BattleSceneComponent.h"
#include "core/resources/AAssetCache.h"
#include "engine/render/Camera.h"
#include "net/socket/SfsMgr.h"
#include "support/game/MatchTest.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln::Testing {
namespace {

using R::BattleStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using RoomTest = MatchTest;

TEST_F(RoomTest, JoiningReadsTheRoomAndGivesEveryLivingPlayerAnActor) {
    // Field "6" picks a player's home, and homes lie 50 apart: the local player gets 2 and so
    // stands at x = 100. Seat 2 is out, with 0 in field "8", and seat 3 names an unknown hero,
    // which leaves two actors for four users.
    players[0].Put("6", 2);
    players[2] = Player(2, {{"6", 0}, {"8", 0}});
    players[3] = Player(3, {}, {{"1", "no such hero"}});
    const auto& synced = Record(EventConst::UserSynced);
    const Object feud{{"id", 1}, {"vs", Object{{UserId(0), UserId(1)}}}};
    // The match takes up the mode with 2 votes rather than the one with 1, and its feud colours
    // the rival's name.
    Join({{"conf", Object{{"fps", 20}}},
          {"extra", Array{Object{{"id", 2}, {"win", 1}, {"votes", 1}},
                          Object{{"id", 1}, {"win", 1}, {"votes", 2}, {"data", feud}}}}});

    EXPECT_EQ(Match().CreateAt, 1234);
    EXPECT_EQ(Match().RoomSize, 4);
    EXPECT_EQ(Time::TargetFrameRate(), 20);
    EXPECT_THAT(Match().GenresValid(), ElementsAre("g1", "g2"));
    EXPECT_THAT(Match().UserVos(), SizeIs(4));
    EXPECT_THAT(Match().Heroes(), SizeIs(2));
    EXPECT_THAT(synced, SizeIs(3));
    EXPECT_EQ(Match().CurrentViewBattleIndex(), 2);
    EXPECT_EQ(HeroAt(0).Owner().Position(), Vec3(100, 0, 0));
    EXPECT_TRUE(Match().ExtraAs<Extra1>());
    EXPECT_FALSE(Match().VoteFinished());
    EXPECT_EQ(R::UserInBattle::UserNameColor(&Match(), UserId(0), UserAt(1)), Color::FromRgba(R::UserInBattle::Danger));
}

TEST_F(RoomTest, AMalformedServerIsAFailedJoinThatKeepsThePresentConnection) {
    Join();
    // The unclosed brace cannot be read as a server, so the attempt is logged and not thrown, and
    // the connection made by the first join stays up.
    Match().JoinRoom("{", "Room");
    EXPECT_TRUE(Logged(Log::Level::Error, "Could not join"));
    EXPECT_TRUE(SfsMgr::Instance().IsConnected());
}

TEST_F(RoomTest, AnAdmissionThatCannotBeReadLeavesTheRoomWithTheDialog) {
    players[1] = Player(1, {{"0", Array()}});
    EXPECT_THROW(Join(), std::runtime_error);
    EXPECT_FALSE(SfsMgr::Instance().IsConnected());
    // The dialog may still be loading at this point, so being on its way counts as much as being
    // open.
    EXPECT_TRUE(ContextMgr::Instance().ViewInOpenedList(UiType::UIConfirmView) ||
                ContextMgr::Instance().ViewIsLoading(UiType::UIConfirmView));
}

TEST_F(RoomTest, PlayersArriveOnceAndStrangersInPushesChangeNothing) {
    players.resize(1);
    Join({{"status", "Matching"}});
    Object undecided = Player(1);
    // Without field "4" the player counts as a user but gets no actor. The finished hero choice
    // pushed further down supplies one, and repeating it adds no second.
    undecided.Remove("4");
    Push("MatchingUsersSync", undecided);
    Push("MatchingUsersSync", undecided);
    Push("UserReady", Player(2));
    Push("SomebodyBoughtAGoldCard", {{"userId", "nobody"}, {"cardConfId", "c1"}});
    Push("DiscardCardByExtra3", {{"winner", UserId(0)}, {"loser", UserId(1)}, {"confId", "nothing"}});
    EXPECT_THAT(Match().UserVos(), SizeIs(2));
    EXPECT_THAT(Match().Heroes(), SizeIs(1));

    Push("SelectHeroFinished", Player(1));
    Push("SelectHeroFinished", Player(1));
    EXPECT_THAT(Match().Heroes(), SizeIs(2));
}

TEST_F(RoomTest, TheStoreIsRefreshedOnceATurnAndAnUnknownStatusIsIgnored) {
    Join({{"status", "Voting"}});
    const auto& homeClosed = Record(EventConst::DestroyHomeUI);
    const auto& refreshes = Record(EventConst::RefreshStore);
    const auto& readyButton = Record(EventConst::ShowReadyButton);
    // Four statuses bring three button events, because the unknown one raises none. The second
    // Ready falls in the same turn and so brings no second refresh.
    for (const char* status : {"Ready", "Siesta", "GoHome", "Ready"}) Set({{"status", status}});
    EXPECT_THAT(homeClosed, SizeIs(1));
    EXPECT_THAT(refreshes, SizeIs(1));
    EXPECT_THAT(readyButton, ElementsAre(true, false, true));

    Set({{"turn", 2}, {"status", "Ready"}});
    EXPECT_THAT(refreshes, SizeIs(2));
    EXPECT_TRUE(Match().CanShowReadyButton());
    Push("UserReady", Player(0, {{"15", "Ready"}}));
    EXPECT_FALSE(Match().CanShowReadyButton());
}

TEST_F(RoomTest, ANewCountdownReplacesTheRunningOneAndTheTutorialHasNone) {
    Join();
    const auto& seconds = Record(EventConst::UpdateCountDown);
    Set({{"nextStepTime", In(30)}});
    Set({{"nextStepTime", In(3)}});
    // Had the first countdown run on, 29 and 28 would stand among the values. Six seconds also
    // outlast the second countdown, which shows that it stops at 0.
    Wait(6);
    EXPECT_THAT(seconds, ElementsAre(30, 3, 2, 1, 0));

    Match().Quit();
    const auto& inTutorial = Record(EventConst::UpdateCountDown);
    Join({{"roomType", 1}, {"nextStepTime", In(30)}});
    Wait(3);
    EXPECT_THAT(inTutorial, ElementsAre(-1));
}

TEST_F(RoomTest, FightersMeetAtTheHostsHomeWithTheLocalOneOnTheRightAndReturn) {
    // Field "7" marks the host, so this duel is held at seat 1's home, x = 50. The two stand 1.9
    // to either side of that point and face each other.
    players[0].Put("7", false);
    players[1].Put("7", true);
    Join();
    Scenes::Load("BattleScene");
    StartFight(Frames(90, {{80, {Hit(0, 1, 0), Hit(2, 3, 0)}}}));
    Wait(2);
    const Node& camera = BattleSceneComponent::Instance()->WorldCamera->Owner();
    EXPECT_EQ(HeroAt(0).Owner().Position(), Vec3(51.9f, 0, 0));
    EXPECT_EQ(HeroAt(1).Owner().Position(), Vec3(48.1f, 0, 0));
    EXPECT_NEAR(HeroAt(0).Owner().Forward().x, -1, 0.01);
    EXPECT_NEAR(HeroAt(1).Owner().Forward().x, 1, 0.01);
    EXPECT_EQ(camera.Position().x, 50);
    EXPECT_THAT(Match().MatchHeroes().value(), ElementsAre(Ref(HeroAt(1)), Ref(HeroAt(0))));

    Wait(2);
    Set({{"status", "GoHome"}});
    Wait(3.5);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(HeroAt(seat).Owner().Position(), Vec3(50 * seat, 0, 0));
        EXPECT_NEAR(HeroAt(seat).Owner().Forward().z, -1, 0.01);
        EXPECT_EQ(HeroAt(seat).CurrentTurnStatus(), HeroComponent::TurnStatus::None);
    }
    EXPECT_EQ(camera.Position().x, 0);
}

TEST_F(RoomTest, APlayerWhoIsOutWatchesTheLeaderAndThenStaysWithALivingHost) {
    players = {Player(0, {{"8", 0}}), Player(1), Player(2), Player(3, {{"8", 25}})};
    Join();
    Match().ChooseHomeToWatch();
    EXPECT_EQ(Match().CurrentViewBattleIndex(), 0);
    // Choosing a home leaves the view at 0. Watch mode then moves it to seat 3, the leader, and
    // the next fight takes it on to seat 2.
    Match().SetWatchMode(true);
    EXPECT_EQ(Match().CurrentViewBattleIndex(), 3);

    players.erase(players.begin() + 1);
    StartFight(Frames(30));
    EXPECT_EQ(Match().CurrentViewBattleIndex(), 2);
    EXPECT_FALSE(Match().QueryHero(HeroId(1))) << "a player whom the pairing leaves out goes";
}

TEST_F(RoomTest, QuittingInMidFightLeavesNothingBehindAndTheNextMatchStartsClean) {
    Scenes::Load("BattleScene");
    Wait(0.5);
    Join({{"conf", Object{{"fps", 20}}}, {"nextStepTime", In(30)}});
    Wait(1);
    // At 20 frames a second, 600 frames last 30 seconds, so quitting after 0.3 seconds falls well
    // inside the fight but after frame 2, which is due at 0.1 seconds.
    StartFight(Frames(600, {{2,
                             {Act(ActionType::AddPet, 0, 0, {{"38", "pet"}, {"10", 5.0f}}),
                              Act(ActionType::BeHit, 0, 1, {{"10", 5.0f}, {"29", 0}, {"16", "c34"}})}}}));
    Wait(0.3);
    // These players' models are still loading when the match ends.
    Push("SelectHeroFinished", Player(4));
    Match().Quit();
    Steps(2);
    // Recording starts after the quit has had two steps to settle, so an entry could come only
    // from a timer or replay left running. The old countdown had more than 25 seconds to go and
    // would have ticked during the wait.
    const auto& seconds = Record(EventConst::UpdateCountDown);
    const auto& finished = Record(EventConst::TurnFinished);
    Wait(25);

    EXPECT_THAT(seconds, IsEmpty());
    EXPECT_THAT(finished, IsEmpty());
    EXPECT_EQ(Match().Owner().ChildCount(), 0);
    EXPECT_THAT(Scenes::FindTagged("BattleEffect"), IsEmpty());
    EXPECT_THAT(Match().Histories, IsEmpty());
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_FALSE(SfsMgr::Instance().IsConnected());
    for (const char* archive :
         {"character/body_zhaoyun", "character/weapon_spear", "character/body_xuchu", "effects/sun"}) {
        EXPECT_FALSE(AAssetCache::InCache(fmt::format("prefabs/{}.sd", archive))) << archive;
    }

    Join();
    EXPECT_THAT(Match().Heroes(), SizeIs(4));
    // The genres are replaced and not added to those of the first match, which would have made
    // four.
    EXPECT_THAT(Match().GenresValid(), SizeIs(2));
    Fight(Frames(2, {{1, {Hit(0, 1, 0)}}}));
    EXPECT_EQ(UserAt(1).Hp, kPlayerHp - 2);
}

}  // namespace
}  // namespace Yoln::Testing
