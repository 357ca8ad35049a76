/*
 * Replays scripted fights and checks what they leave behind: hit points, streaks, places, logs,
 * floating numbers and toasts. Most tests set up the players' records, join, play the frames and
 * compare a seat's standing with the rules. Events are recorded from before the action that causes
 * them, since a recorder cannot hear what has already passed. The later tests interrupt a fight
 * from outside, by surrender, a new turn or a rejoin, and check that nothing is booked twice or
 * too late.
 */
#include "battle/extra/ExtraModes.h"
#include "battle/vos/BubbleData.h"
#include "battle_ui/comparison/ComparisonHelper.h"
#include "core/resources/AAssetCache.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "net/records/Wire.h"
#include "support/game/MatchTest.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class ReplayTest : public MatchTest {
protected:
    // Callers give the id once, within the data; it is copied from there into the entry around it.
    static Object Mode(const Object& data) {
        return {{"extra", Array{Object{{"id", data.Get<int>("id")}, {"win", 1}, {"data", data}}}}};
    }

    /// Hit points, streak and place.
    std::tuple<int, int, int> Standing(int seat) const {
        return {UserAt(seat).Hp, UserAt(seat).WinningStreak, UserAt(seat).Order};
    }

    // Has to run before anything asks for Toasts(), which reads them from the manager created
    // here.
    static void EnableToasts() { Instantiate(*Assets::Load<Template>("Prefabs/UI/Helper/ToptipManager")); }

    /// A 40 s fight of 900 frames is rejoined with that much of it left and played on for a while.
    long OvertimeToastsAfterRejoin(int secondsLeft) {
        EnableToasts();
        Join({{"status", "Battle"}, {"frames", Frames(900)}, {"turnDuration", 40}});
        Scenes::Load("BattleScene");
        Set({{"nextStepTime", In(secondsLeft)}});
        Dispatch(EventConst::RejoinBattleRoom);
        Wait(5);
        // Other toasts may be on show as well, so only those with the overtime wording are
        // counted.
        return std::ranges::count_if(
            Toasts(), [](const std::string& text) { return text.find("伤害增强") != std::string::npos; });
    }

    /// The toasts that are showing or waiting.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& toast : ToptipManager::Instance().Owner().FindAllInChildren<Toptip>()) {
            texts.push_back(TextOf(toast->Owner()));
        }
        return texts;
    }
};

TEST_F(ReplayTest, OneBattleFramePlaysInEachRenderedFrame) {
    std::map<int, Array> hits;
    // The hit of frame n leaves the target n points below full, so its loss shows how many frames
    // have played.
    for (int num = 1; num <= 20; ++num) hits[num] = {Hit(0, 1, kHeroHp - static_cast<float>(num))};
    Join();
    StartFight(Frames(20, hits));
    // Read after the start rather than assumed, so that the check does not depend on how many
    // frames have already played by then.
    const float hp = HeroAt(1).Vo->Hp;
    const int frame = Match().ReplayedFrame();
    Steps(10);
    EXPECT_EQ(HeroAt(1).Vo->Hp, hp - 10);
    EXPECT_EQ(Match().ReplayedFrame(), frame + 10);
    Steps(20);
    EXPECT_EQ(Match().ReplayedFrame(), 20) << "the turn is over";
    Match().Quit();
    EXPECT_EQ(Match().ReplayedFrame(), 0);
}

TEST_F(ReplayTest, ActionsChangeTheRecords) {
    using enum ActionType;
    const auto& mana = Record(EventConst::UpdateMpStatusBarInBattle);
    const auto buff = [](int level) {
        return Object{{"20", Object{{"0", "4"}, {"1", 0}, {"2", level}, {"3", false}}}};
    };
    Join();
    // All these actions share one frame and take effect in the order written. Several build on an
    // earlier one: the healing follows the hit, and the pet must exist before its limit is changed
    // and it is struck.
    StartFight(Frames(60, {{1,
                            {
                                Act(MpAdd, 0, 7, {{"12", 37.8f}}),
                                Act(MpModify, 1, 0, {{"12", 20.0f}}),
                                Hit(1, 0, 500),
                                Act(HpAdd, 0, 0, {{"10", 5000.0f}}),
                                Act(BuffDamage, 0, 1, {{"10", 700.0f}}),
                                Act(BuffLevelModify, 0, 1, buff(3)),
                                Act(BuffLevelModify, 0, 1, buff(2)),
                                Act(Dizzy, 1, 0),
                                Act(Disarmed, 0, 1),
                                Act(Silence, 0, 1),
                                Act(Attack, 1, 0),
                                Act(AddReviveTimes, 1, 1, {{"27", 2}}),
                                Act(AddPet, 0, 0, {{"38", "pet"}, {"10", 50.0f}}),
                                Act(HpUpperLimitModify, 0, 0, {{"40", "pet"}, {"10", 80.0f}}),
                                Act(BeHit, 1, 0, {{"40", "pet"}, {"10", 30.0f}}),
                                Act(SyncMark, 0, 0, {{"30", Object{{"0", "5"}, {"1", 9}, {"2", 10}}}}),
                                Act(CritModify, 0, 0, {{"35", 0.5f}, {"31", 77.0f}}),
                                Act(Transformation, 2, 2, {{"39", "fox"}, {"10", 1200.0f}, {"33", 0.3f}}),
                            }}}));

    const HeroVo& mine = *HeroAt(0).Vo;
    const HeroVo& theirs = *HeroAt(1).Vo;
    // The healing of 5000 after the drop to 500 ends at kHeroHp and no higher. The record keeps 37
    // of the 37.8 mana, while the event below carries the full figure.
    EXPECT_THAT(std::tie(mine.Hp, mine.Mp, mine.Dizzy, mine.Crit, mine.Ad, mine.PetLevel),
                FieldsAre(kHeroHp, 37, true, 0.5f, 77, 2));
    // Seat 1 attacks after it was disarmed and ends up without that flag; its silence stays.
    EXPECT_THAT(std::tie(theirs.Hp, theirs.Mp, theirs.Disarmed, theirs.Silence, theirs.ReviveTimes),
                FieldsAre(700, 20, false, true, 2));
    // Both buff actions name the same buff, so the second changes its level from 3 to 2 instead of
    // adding another.
    ASSERT_THAT(theirs.Buffs, SizeIs(1));
    EXPECT_EQ(theirs.Buffs[0]->Level, 2);
    EXPECT_THAT(std::tie(mine.Pets.at(0)->Hp, mine.Pets.at(0)->HpOnStart), FieldsAre(30, 80));
    EXPECT_THAT(std::tie(HeroAt(2).Vo->Hp, HeroAt(2).Vo->Eva), FieldsAre(kHeroHp, 0.3f));
    EXPECT_THAT(mana, ElementsAre(FieldsAre(HeroId(0), 37.8f, MpAdd, 1), FieldsAre(HeroId(0), 20, MpModify, 1)));
    EXPECT_THAT(Match().Histories.at(1), SizeIs(2)) << "one log for each duel";
}

TEST_F(ReplayTest, AnActionThatNamesSomethingUnknownIsSkippedAndTheFightGoesOn) {
    using enum ActionType;
    Join();
    // Each action of the first frame names one thing that does not exist, and each must leave its
    // own line in the log. The good hit in the second frame shows that the fight still goes on to
    // a winner.
    Fight(Frames(3, {{1,
                      {
                          Hit(7, 0, 0),
                          Hit(0, 7, 0),
                          Act(BeHit, 1, 0, {{"40", "no such pet"}}),
                          Act(BeHit, 1, 0, {{"29", 0}, {"16", "no such card"}}),
                          Act(BeHit, 1, 0, {{"29", 1}, {"16", "no such skill"}}),
                          Act(BuffLevelModify, 1, 0),
                          Act(SyncMark, 1, 0),
                          Act(static_cast<ActionType>(99), 1, 0),
                      }},
                     {2, {Hit(0, 1, 0)}}}));

    for (const char* lack : {"hero", "target", "pet", "card", "skill", "buff", "mark", "type"}) {
        EXPECT_TRUE(Logged(Log::Level::Error, fmt::format("unknown {}:", lack))) << lack;
    }
    EXPECT_EQ(UserAt(0).Status, UserVo::WON);
    // Only the valid hit enters the history; the skipped actions leave no item.
    EXPECT_THAT(Match().Histories.at(1).at(0).HistoryItems, SizeIs(1));
}

TEST_F(ReplayTest, NumbersFloatOnlyForTheViewedDuelButAllAreCounted) {
    Join();
    Scenes::Load("BattleScene");
    const auto& numbers = Record(EventConst::NewBubble);
    // The first hit takes 90 points, 30 of them listed separately under "37", which leaves 60 for
    // the attack. 60 / 90 is cut to 66 percent, and the second share is 34 rather than 33, so that
    // the two make 100.
    Fight(Frames(2, {{1, {Hit(0, 1, 910).Put("42", 3).Put("37", 30.0f), Hit(2, 3, 900)}}}));
    EXPECT_THAT(numbers, SizeIs(3));
    EXPECT_THAT(ComparisonHelper::Instance().QueryDamageData(HeroId(1)),
                ElementsAre(FieldsAre(ComparisonItem::LogType::Attack, "", 3, 60, 66, 1),
                            FieldsAre(ComparisonItem::LogType::Dian, "g10", 3, 30, 34, 1)));
    // The hit between seats 2 and 3 raises no number on screen but still enters the statistics.
    EXPECT_THAT(ComparisonHelper::Instance().QueryDamageData(HeroId(3)), SizeIs(1));
}

TEST_F(ReplayTest, LosingToASwornEnemyCostsDoubleAndNothingCountsAfterTheBlow) {
    players[0].Put("12", 5);
    players[1].Put("12", 2);
    // Doubling depends on the direction of the pair. Seat 1 is listed against its victor and pays
    // 2 * 6 = 12, while in the second pair the loser is the one named, so seat 3 pays a plain 4.
    Join(Mode({{"id", 1}, {"vs", Object{{UserId(1), UserId(0)}, {UserId(2), UserId(3)}}}}).Put("turn", 7));
    // A target left with -5 has fallen just as one left with 0. The hit of the second frame comes
    // after seat 0 has won and must change nothing.
    Fight(Frames(3, {{1, {Hit(0, 1, 0), Hit(2, 3, -5)}}, {2, {Hit(1, 0, 0)}}}));
    EXPECT_THAT(Standing(0), FieldsAre(kPlayerHp, 6, 0));
    EXPECT_THAT(Standing(1), FieldsAre(kPlayerHp - 12, -1, 0));
    EXPECT_EQ(UserAt(1).HpCastCurTurn, 6);
    EXPECT_THAT(Standing(3), FieldsAre(kPlayerHp - 4, -1, 0));
}

TEST_F(ReplayTest, BothPayForADrawAndTheEarlierActorLosesADoubleKnockOut) {
    players[0].Put("12", 4);
    players[1].Put("12", -2);
    Join();
    // Seats 0 and 1 never fight, so both pay and both book a loss: a streak of 4 falls to -1 and
    // one of -2 goes on to -3. Seats 2 and 3 fell each other in one frame, and seat 2, which
    // struck first, is the loser.
    Fight(Frames(2, {{1, {Hit(2, 3, 0), Hit(3, 2, 0)}}}));
    EXPECT_THAT(Standing(0), FieldsAre(kPlayerHp - 2, -1, 0));
    EXPECT_THAT(Standing(1), FieldsAre(kPlayerHp - 3, -3, 0));
    EXPECT_THAT(Standing(2), FieldsAre(kPlayerHp - 2, -1, 0));
    EXPECT_THAT(Standing(3), FieldsAre(kPlayerHp, 1, 0));
}

TEST_F(ReplayTest, AbsurdTurnsStreaksAndRulesAreBookedWithoutOverflow) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    players[0].Put("12", kMost);
    players[1].Put("12", kLeast).Put("8", kMost);
    players[2].Put("12", kMost);
    Join({{"turn", kLeast}, {"conf", Object{{"hpCastBase", kMost}}}});
    Fight(Frames(1, {{1, {Hit(0, 1, 0), Hit(2, 3, 0)}}}));
    // Figures are held to kLargestCount before the fight is booked, so one more win gives
    // kLargestCount + 1 instead of wrapping round to a negative number. The loser's streak is held
    // the same way on the negative side.
    EXPECT_THAT(Standing(0), FieldsAre(kPlayerHp, Wire::kLargestCount + 1, 0));
    EXPECT_THAT(Standing(1), FieldsAre(Wire::kLargestCount - 7, -Wire::kLargestCount - 1, 0));
    EXPECT_THAT(Standing(3), FieldsAre(kPlayerHp - 7, -1, 0)) << "a turn before the first costs no less than the first";
}

TEST_F(ReplayTest, AHeroWithARevivalToComeHasNotLost) {
    using enum ActionType;
    Join();
    // The revival is announced in the same frame as the fatal hit but after it, so the loss may
    // not be settled at the hit itself. Seat 0 then returns with 300 points and wins in frame 3.
    Fight(Frames(5, {{1, {Hit(1, 0, 0), Act(WillRevive, 0, 0)}},
                     {2, {Act(PlayRevive, 0, 0), Act(HpAdd, 0, 0, {{"10", 300.0f}})}},
                     {3, {Act(Attack, 0, 1), Hit(0, 1, 0)}}}));
    EXPECT_THAT(Standing(0), FieldsAre(kPlayerHp, 1, 0));
}

TEST_F(ReplayTest, AReversalSparesOneFatalLoss) {
    players[0].Put("8", 2);
    Join(Mode({{"id", 8}, {"reverseTimes", Object{{UserId(0), 1}}}}));
    Fight(Frames(1, {{1, {Hit(1, 0, 0)}}}));
    // The reversal saves the hit points only: the defeat still counts in the streak. It is used up
    // by this, so the same defeat in the next turn is final and gives place 4 of 4.
    EXPECT_THAT(Standing(0), FieldsAre(2, -1, 0));
    EXPECT_EQ(UserAt(0).Money, 1000);

    Set({{"status", "Ready"}});
    Fight(Frames(1, {{1, {Hit(1, 0, 0)}}}));
    EXPECT_THAT(Standing(0), FieldsAre(0, -1, 4));
}

TEST_F(ReplayTest, ThoseWhoFallTakeTheLastPlacesEvenInARosterShorterThanTheRoom) {
    EnableToasts();
    players[0].Put("8", 1);
    // The name holds markup and a placeholder, and the toast must show it letter for letter
    // instead of filling it in.
    players[2].Put("8", 1).Put("1", "<b>{1}").Put("9", Array{Object{{"0", "1"}, {"1", "c1"}, {"2", 1}}});
    Join({{"unlock", "EightBuild"}});
    Fight(Frames(2, {{1, {Hit(3, 2, 0)}}, {2, {Hit(1, 0, 0)}}}));
    // The room counts eight places though only four players are listed, so the first to fall is
    // eighth and the next seventh.
    EXPECT_EQ(UserAt(2).Order, 8);
    EXPECT_EQ(UserAt(0).Order, 7);
    EXPECT_THAT(Toasts(), ElementsAre(HasSubstr("<b>{1}")));

    // The closing message names no users, so the two survivors take the next free places, 6 and 5.
    Push("YolnFinished", {{"users", Array()}});
    EXPECT_EQ(UserAt(1).Order, 6);
    EXPECT_EQ(UserAt(3).Order, 5);
}

TEST_F(ReplayTest, AMirrorPaysNothingAndItsActorOutlastsItsSeat) {
    Join();
    // The mirror replaces the fourth player after the join, and the two opponents are made to
    // point at each other before the fight starts.
    players[3] = Player(7, {{"16", true}, {"5", UserId(2)}, {"6", 3}});
    players[2].Put("5", UserId(7));
    Fight(Frames(1, {{1, {Hit(2, 7, 0)}}}));
    EXPECT_EQ(UserAt(2).WinningStreak, 1);
    EXPECT_FALSE(Match().QueryUser(UserId(7)));
    // The hero holds its user weakly, so lock() would give null if the record had gone with the
    // seat. The untouched hit points show that a beaten mirror pays nothing.
    EXPECT_EQ(HeroAt(7).Vo->userVo.lock()->Hp, kPlayerHp);

    Set({{"status", "GoHome"}});
    Wait(3);
    Set({{"status", "Ready"}});
    EXPECT_THAT(Match().Heroes(), SizeIs(3));
}

TEST_F(ReplayTest, StreaksAreAnnouncedWithAVoiceThatQuitGivesBack) {
    EnableToasts();
    players[0].Put("12", 2);
    players[1].Put("12", 12);
    Join();
    // The win makes seat 0's streak 3 and ends seat 1's streak of 12; each is worth a toast and a
    // voice of its own.
    Fight(Frames(1, {{1, {Hit(0, 1, 0)}}}));
    EXPECT_THAT(Toasts(), SizeIs(2));
    const auto loaded = [] {
        return AAssetCache::InCache("audios/message/sanliansheng.sd") +
               AAssetCache::InCache("audios/message/shishen.sd");
    };
    // Both voices have to be in the cache before Quit, or the check for 0 afterwards would prove
    // nothing.
    EXPECT_TRUE(WaitUntil([&] { return loaded() == 2; }));
    Wait(1);
    Match().Quit();
    EXPECT_EQ(loaded(), 0);
}

TEST_F(ReplayTest, OvertimeIsAnnouncedOnlyWhileTheViewedDuelIsOpen) {
    EnableToasts();
    Join({{"conf", Object{{"fps", 10}}}});
    // At 10 frames a second frame 199 falls just short of 20 s. The viewed duel ends there, so the
    // announcement stays away; in the second fight only the other duel ends, and it comes.
    Fight(Frames(201, {{199, {Hit(0, 1, 0)}}}));
    EXPECT_THAT(Toasts(), IsEmpty());
    Set({{"status", "Ready"}});
    Fight(Frames(201, {{199, {Hit(2, 3, 0)}}}));
    EXPECT_THAT(Toasts(), Contains(HasSubstr("20")));
}

TEST_F(ReplayTest, ARejoinAnnouncesOvertimeThatIsStillToCome) {
    // With 25 of 40 s left the fight is 15 s old, which is still short of the 20 s mark.
    EXPECT_EQ(OvertimeToastsAfterRejoin(25), 1);
}

TEST_F(ReplayTest, ARejoinPastTheOvertimeMarkDoesNotAnnounceItLate) {
    // With 15 s left the fight is 25 s old and the mark has passed.
    EXPECT_EQ(OvertimeToastsAfterRejoin(15), 0);
}

TEST_F(ReplayTest, ASurrenderEndsTheDuelWithTheServersFigures) {
    Join();
    StartFight(Frames(30, {{20, {Hit(1, 0, 0)}}}));
    Push("SomebodyAdmitDefeat", {{"lost", Player(1, {{"8", 0}, {"14", 4}})}, {"winner", Player(0)}});
    // This loser is not in the room, and the message about it must leave the standings alone.
    Push("SomebodyAdmitDefeat", {{"lost", Player(5, {{"8", 0}})}});
    Wait(2);
    // The streak stays at the server's 0 instead of growing by a win worked out here, and the
    // fatal hit of frame 20 no longer counts against seat 0.
    EXPECT_THAT(Standing(0), FieldsAre(kPlayerHp, 0, 0));
    EXPECT_THAT(Standing(1), FieldsAre(0, 0, 4));
    EXPECT_EQ(HeroAt(0).CurrentTurnStatus(), HeroComponent::TurnStatus::Won);
}

TEST_F(ReplayTest, AFightThatTheRoomHasLeftBehindDoesNotSpillIntoTheNextTurn) {
    Join();
    StartFight(Frames(300, {{290, {Hit(0, 1, 0)}}}));
    // The room moves on long before frame 290, so the fatal hit there must not mark a hero as done
    // in the new turn.
    Set({{"turn", 2}, {"status", "Ready"}});
    EXPECT_THAT(Match().Histories.at(1), SizeIs(1));
    for (const auto& hero : Match().Heroes()) EXPECT_FALSE(hero->Vo->Done());
}

TEST_F(ReplayTest, ARejoinAppliesThePastAtOnceWithoutShowingItAndPlaysTheRest) {
    // The hits of frames 100 and 359 lie in the past at the rejoin, and that of frame 375 is still
    // to come.
    const Array frames = Frames(900, {{100, {Hit(2, 3, 0)}}, {359, {Hit(0, 1, 600)}}, {375, {Hit(0, 1, 500)}}});
    Join({{"status", "Battle"}, {"frames", frames}, {"turnDuration", 40}});
    Scenes::Load("BattleScene");
    Set({{"nextStepTime", In(30)}});
    const auto& numbers = Record(EventConst::NewBubble);
    Dispatch(EventConst::RejoinBattleRoom);

    ASSERT_TRUE(WaitUntil([&] { return UserAt(3).Status == UserVo::LOST; }, 1.2));
    // The hit of frame 359 is already in as soon as the loss from frame 100 shows, so the past is
    // applied in one go.
    EXPECT_EQ(HeroAt(1).Vo->Hp, 600);
    EXPECT_EQ(HeroAt(1).Owner().Position(), Vec3(-1.9f, 0, 0));
    Steps(10);
    // Neither past hit has raised a number. The single one that follows comes from frame 375, once
    // the replay reaches it.
    EXPECT_THAT(numbers, IsEmpty());
    Steps(10);
    EXPECT_THAT(numbers, SizeIs(1));

    Dispatch(EventConst::RejoinBattleRoom);
    Wait(2);
    // Settling the duel of frame 100 again would take the 2 points a second time.
    EXPECT_EQ(UserAt(3).Hp, kPlayerHp - 2) << "a second rejoin must not replay the fight";
}

}  // namespace
}  // namespace Yoln::Testing
