/*
 * Checks the rules behind the battle interface: card odds, the order of players in the side bar,
 * the look of damage bubbles and the animated card frame. The first three are worked out from
 * plain records and compared exactly. The frame animation runs on the clock, so its waits follow
 * one another and each starts where the last one ended.
 */
#include "battle/vos/Action.h"
#include "battle_ui/bubbles/BubbleStyle.h"
#include "battle_ui/players/BattleMatchPair.h"
#include "battle_ui/store/CardFrameAnimation.h"
#include "battle_ui/store/CardOdds.h"
#include "engine/ui/Image.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using R::BattleStatus;
using Names = std::vector<std::string>;

CardOdds OddsAt(const std::vector<int>& levels) {
    std::vector<GenreVoPtr> genres;
    // Adding to the list returns the new pointer, through which the level is set at once.
    for (const int level : levels) genres.emplace_back(std::make_shared<GenreVo>())->Level = level;
    return CardOdds::Of(genres, nullptr);
}

TEST(CardOddsTest, AddUpOverLevelsAndGenresWithoutABound) {
    const CardOdds odds = OddsAt({1, 2, 3, 4});
    EXPECT_EQ(odds.purple, 17);
    EXPECT_EQ(odds.gold, 3);
    // Blue is what purple and gold leave of 100: 100 - 17 - 3 = 80. Nine genres at level 5 take
    // 12.5 each, 112.5 in all, and the remainder is allowed to go negative.
    EXPECT_EQ(odds.Blue(), 80);
    EXPECT_EQ(OddsAt(std::vector(9, 5)).Blue(), -12.5f);
}

class MatchPairTest : public GameTest {
protected:
    UserVo& Add(const std::string& id, int hp, const std::string& target = {}, bool atHome = false) {
        // The reference is to the record and not to the list's element, so it stays valid when
        // later calls make the list grow.
        UserVo& user = *users.emplace_back(std::make_shared<UserVo>());
        user.UserId = id;
        user.Hp = hp;
        user.Target = target;
        user.HomeCourt = atHome;
        user.heroVo = std::make_shared<HeroVo>();
        return user;
    }

    Names OrderIn(BattleStatus status) const {
        Names ids;
        for (const UserVoPtr& user : BattleMatchPair::GetMatchPair(users, status).users) ids.push_back(user->UserId);
        return ids;
    }

    std::vector<UserVoPtr> users;
};

TEST_F(MatchPairTest, RanksByHitPointsAndThenByPlaceWhileBuying) {
    Add("eighth", 0).Order = 8;
    Add("weak", 12);
    Add("sixth", -3).Order = 6;
    Add("strong", 30);
    EXPECT_EQ(OrderIn(BattleStatus::Ready), (Names{"strong", "weak", "sixth", "eighth"}));
    // Ranking writes to the shared records: a player who is out has the hit points replaced by a
    // number that follows the place, -60 for sixth. That is why sixth stands before eighth
    // although it began with -3 against 0.
    EXPECT_EQ(users[2]->Hp, -60);
}

TEST_F(MatchPairTest, PutsVisitorsOnTheLeftAndThoseWithoutADuelTogether) {
    Add("out1", 0);
    // One finished hero is enough to end a pair; the guest's is not marked.
    Add("host1", 5, "guest1", true).heroVo->SetDone(true);
    Add("out2", 0, "nobody");
    Add("guest2", 5, "host2");
    Add("guest1", 5, "host1");
    Add("host2", 5, "guest2", true);
    // While fighting, the ended pairs come first. The two without an opponent in the list form a
    // pair of their own, which counts as ended, and the running duel comes last.
    EXPECT_EQ(OrderIn(BattleStatus::Battle), (Names{"guest1", "host1", "out1", "out2", "guest2", "host2"}));
    EXPECT_EQ(OrderIn(BattleStatus::GoFighting), (Names{"guest2", "host2", "guest1", "host1", "out1", "out2"}));

    std::vector<bool> ended;
    for (const auto& pair : BattleMatchPair::GetMatchPair(users, BattleStatus::Battle).pairs)
        ended.push_back(pair.isEnd);
    EXPECT_EQ(ended, (std::vector{true, true, false}));
    EXPECT_TRUE(BattleMatchPair::GetMatchPair(users, BattleStatus::GoFighting).pairs.empty());
}

TEST(BubbleStyleTest, WordsColoursAndSizesEachKindOfAction) {
    namespace Colors = R::BubbleColor;
    struct Case {
        ActionType type;
        float loss;
        // Runs after the hit points are filled in, so a case can set further fields or override
        // those.
        void (*change)(Action&);
        const char* text;  // empty for no number
        std::uint32_t color = 0;
        int size = 0;
        const char* icon = "";
    };
    const Case cases[] = {
        {ActionType::BeHit, 600, [](Action& a) { a.Times = 3; }, "200", Colors::Red, 50},
        {ActionType::BeHit, 600, [](Action& a) { a.Times = 3, a.DianDamage = 90; }, "170", Colors::Red, 34},
        {ActionType::BeHit, 400, [](Action& a) { a.Times = 3; }, "133.3", Colors::Red, 34},
        {ActionType::BeHit, 1000, [](Action& a) { a.IsCrit = a.MagicDmg = true; }, "1000", Colors::MagicCrit, 70,
         "crit_magic"},
        {ActionType::BeHit, 0, [](Action& a) { a.IsMissing = a.DuDmg = true; }, "MISS", Colors::White, 34},
        {ActionType::BeHit, 0, [](Action& a) { a.IgnoreDmg = true; }, "免疫", Colors::Ignore, 40},
        {ActionType::BuffDamage, 700, [](Action& a) { a.Times = 2, a.DuDmg = true; }, "700", Colors::ZhongDu, 34, "du"},
        {ActionType::HpAdd, -42, [](Action&) {}, "+42", Colors::Green, 30},
        {ActionType::MpModify, 0, [](Action& a) { a.OriMp = 20, a.CurMp = 45.5f; }, "+26", Colors::Blue, 30},
        {ActionType::MpModify, 0, [](Action& a) { a.OriMp = 20; }, ""},
        {ActionType::MpAdd, 0, [](Action& a) { a.CurMp = 10; }, ""},
        {ActionType::HpAdd, 0, [](Action&) {}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Action action;
        action.Type = each.type;
        action.OriHp = 2000;
        action.CurHp = 2000 - each.loss;
        each.change(action);
        ASSERT_EQ(BubbleStyle::CanNewBubble(action), *each.text != '\0');
        // A case without text has no bubble, so its colour, size and icon mean nothing and are not
        // compared.
        if (!*each.text) continue;
        EXPECT_EQ(BubbleStyle::ParseMsg(action), each.text);
        EXPECT_EQ(BubbleStyle::ParseColor(action), each.color);
        EXPECT_EQ(BubbleStyle::ParseFontSize(action), each.size);
        EXPECT_EQ(BubbleStyle::ParseIcon(action), each.icon);
    }
}

using CardFrameTest = GameTest;

TEST_F(CardFrameTest, LowLevelsRestOnTheFirstFrameAndLevelOneHasNoBorder) {
    Node& frame = Node::Create("Frame");
    const auto& image = frame.Add<Image>();
    auto& animation = frame.Add<CardFrameAnimation>();
    const auto shows = [&](std::string name) {
        // The name is captured by value because the returned check outlives this call.
        return [&image, name] { return image.IsEnabled() && image.GetSprite() && image.GetSprite()->name == name; };
    };

    animation.Play(5);
    ASSERT_TRUE(WaitUntil(shows("kuang5-14"), 2.5));
    animation.Play(2);
    ASSERT_TRUE(WaitUntil(shows("kuang2-9"), 2));
    // Frame 9 is followed by the first one within 0.2 seconds. The animation then rests there for
    // more than a second, so frame 2 is absent from the next wait and appears in the short one
    // after it.
    ASSERT_TRUE(WaitUntil(shows("kuang2-1"), 0.2));
    EXPECT_FALSE(WaitUntil(shows("kuang2-2"), 1));
    EXPECT_TRUE(WaitUntil(shows("kuang2-2"), 0.3));

    animation.Play(1);
    Wait(0.5);
    EXPECT_FALSE(image.IsEnabled());
}

}  // namespace
}  // namespace Yoln::Testing
