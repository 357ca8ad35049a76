/*
 * Plays whole matches between the client and a battle server run by the test, once for each seeded
 * setting. While the server is still in its fighting phase, the client has already replayed the
 * turn and worked out its results. These are copied, and once the server leaves that phase they
 * are compared with its own, turn after turn until the match is over.
 */
#include "net/api/APIMgr.h"
#include "servers/battle/BattleServer.h"
#include "support/game/MatchTest.h"

namespace Yoln::Testing {
namespace {

struct Setting {
    int seed;
    const char* roomType;
    int mode;
};

/// The client's bookkeeping against the real server's, which shares none of its code.
class WholeMatchTest : public MatchTest, public ::testing::WithParamInterface<Setting> {
protected:
    /// Takes the first of every choice, and is ready at once.
    void PlayAlong(const Servers::BattleRoom& room) {
        using Phase = Servers::BattleRoom::Phase;
        // This is polled many times in each phase. The exchange stores the current phase and
        // returns the former one, so a choice is sent once, on the change.
        if (std::exchange(_phase, room.CurrentPhase()) == room.CurrentPhase()) return;
        APIMgr& api = APIMgr::Instance();
        const Servers::Player& me = room.Players().front();
        if (_phase == Phase::HeroChoice) api.SelectHero(me.heroPool.front(), true, {});
        if (_phase == Phase::Voting) api.ExtraVote(GetParam().mode);
        if (_phase == Phase::Loading) api.LoadingFinished({});
        if (_phase == Phase::Buying) api.UserReady(me.userId);
    }

private:
    Servers::BattleRoom::Phase _phase = Servers::BattleRoom::Phase::Gathering;
};

TEST_P(WholeMatchTest, TheClientWorksOutTheHitPointsStreaksAndPlacesThatTheServerThenSends) {
    servers.Shared().random = Servers::Random(GetParam().seed);
    // With 6 hit points to start from, a few lost duels put a player out, which keeps the match
    // short.
    servers.Options().match = {
        .mode = GetParam().mode, .startingHp = 6, .startingMoney = 1500, .equipmentTurns = std::vector<int>()};
    Servers::BattleServer& host = servers.Running().Battle();
    const auto& room = host.StartMatch(
        {.roomType = GetParam().roomType, .entrants = {Servers::Entrant::OfAccount(servers.Shared(), UserId(0))}});
    const Object directions = host.Directions(room);
    const auto& turns = Record(EventConst::TurnFinished);
    Match().JoinRoom(directions.Get<std::string>("server"), directions.Get<std::string>("roomName"));
    ASSERT_TRUE(WaitUntil([] { return Match().MyUser() != nullptr; }));
    Scenes::Load("BattleScene");

    for (std::size_t turn = 1; !Match().IsBattleFinished(); ++turn) {
        ASSERT_TRUE(WaitUntil(
            [&] {
                PlayAlong(room);
                return turns.size() == turn;
            },
            200));
        // Once the server has moved on, its own numbers may have reached the client, and the
        // comparison would prove nothing.
        ASSERT_EQ(room.CurrentPhase(), Servers::BattleRoom::Phase::Fighting) << "the replay ran late";
        std::map<std::string, UserVo> worked;
        // The values are copied, not the pointers, because the client's records go on changing
        // when the server sends its results.
        for (const UserVoPtr& player : Match().UserVos()) worked.emplace(player->UserId, *player);

        ASSERT_TRUE(WaitUntil([&] { return room.CurrentPhase() != Servers::BattleRoom::Phase::Fighting; }));
        for (const Servers::Player& sent : room.Players()) {
            const UserVo& player = worked.at(sent.userId);
            // The client lets hit points fall below zero, so -3 is compared as 0.
            EXPECT_EQ(std::tuple(std::max(player.Hp, 0), player.WinningStreak, player.Order),
                      std::tuple(sent.hp, sent.streak, sent.place))
                << sent.userId << " in turn " << turn;
        }
    }
    EXPECT_TRUE(WaitUntil([] { return std::ranges::count(Match().UserVos(), 1, &UserVo::Order) == 1; }));
    // Actions and records that are passed over leave a line in the log and no failure, so the log
    // has to be searched for them.
    EXPECT_FALSE(Logged(Log::Level::Error, "Skipped an action"));
    EXPECT_FALSE(Logged(Log::Level::Error, "Refused a record"));
}

INSTANTIATE_TEST_SUITE_P(Seeded, WholeMatchTest,
                         ::testing::Values(Setting{1, "FourBuild", 8}, Setting{2, "SixBuild", 1},
                                           Setting{3, "EightBuild", 3}),
                         [](const auto& setting) { return setting.param.roomType; });

}  // namespace
}  // namespace Yoln::Testing
