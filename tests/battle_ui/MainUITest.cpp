#include <map>
#include <set>

#include "battle/actors/HeroComponent.h"
#include "battle/scene/BattleSceneComponent.h"
#include "battle/vos/BubbleData.h"
#include "battle_ui/bubbles/BubblesMgr.h"
#include "battle_ui/equipment/EquipmentContext.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/game/MatchTest.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln::Testing {
namespace {

/// The main interface over a scripted room, in which the local player is on the right.
class MainUITest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        JoinBattleScene({{"turn", 2}});
    }

    void StartQuietFight() {
        StartFight(Frames(3000));
        ASSERT_TRUE(WaitUntil([] { return IsShown("StatusBar/Group"); }));
    }

    template <class Payload>
    void Send(Event<Payload> event, std::type_identity_t<Payload> payload) {
        Dispatch(event, std::move(payload));
        Step();
    }

    void Watch(int home) {
        Match().SetCurrentViewBattleIndex(home);
        Dispatch(EventConst::ViewBattleByHomeIndex);
        Step();
    }

    void SendHit() {
        const auto hit = std::make_shared<Action>();
        hit->Type = ActionType::BeHit;
        hit->OriHp = 50;
        Send(EventConst::NewBubble, {hit, {}, {}});
        Step();
    }

    /// The part of the screen that a number's text covers, whatever covers it: it starts at the left of its box,
    /// centred in its height.
    /// Grown by `margin` units of the labels' parent on either side.
    static Rect TextSpan(const Node& label, float margin = 0) {
        const Node& value = label.Child("Value");
        const auto& text = value.Get<Text>();
        const Canvas& canvas = *value.FindInParents<Canvas>();
        const Rect box = canvas.ScreenRect(value);
        const Node& pool = *label.Parent();
        const Vec2 perUnit = canvas.ScreenRect(pool).Size() / pool.Size();
        const Vec2 size = Vec2(text.PreferredWidth(), text.PreferredHeight()) * Vec2(value.LocalScale()) * perUnit;
        const float grown = margin * perUnit.x;
        return {{box.min.x - grown, box.Center().y - size.y / 2},
                {box.min.x + size.x + grown, box.Center().y + size.y / 2}};
    }

    static float FillAt(std::string_view path) { return Find(path)->Get<Image>().FillAmount(); }

    static std::shared_ptr<Action> MakeAction(ActionType type, float oriHp, float curHp,
                                              const std::function<void(Action&)>& change = {}) {
        auto made = std::make_shared<Action>();
        made->Type = type;
        made->OriHp = oriHp;
        made->CurHp = curHp;
        if (change) change(*made);
        return made;
    }

    /// Raises a number for the hit on the hero of that seat, as the replay does.
    static void Bubble(const std::shared_ptr<Action>& hit, int seat = 0) {
        Dispatch(EventConst::NewBubble,
                 BubbleData{hit, BattleSceneComponent::Instance()->WorldCamera, HeroAt(seat).Owner().Position()});
    }

    /// Steps, calling `feed` with the number of each frame first, for `frames` frames and then until the labels are all
    /// free again, and checks in every frame that each reads on its own. Labels that come into sight in one frame have
    /// set out together from their spots and may cross a little as they part, never at rest; any other two never meet
    /// from when both have read until either has left sight. Answers how many times a label was read.
    int WatchLabels(
        int frames = 1, const std::function<void(int)>& feed = [](int) {}) {
        // A label is in sight once it is this much of its full opacity, as fast as it comes out of its hit; it reads
        // from this much on.
        constexpr float kInSight = 0.25f;
        constexpr float kReadable = 0.9f;
        // Labels that set out together from one spot still cross a little as they part; at rest they never do.
        constexpr float kPartingOverlap = 0.2f;
        // Numbers side by side that touch read as one: "+8" against "+4" reads "+8+4". Half the least gap, on either
        // side of each.
        constexpr float kHalfGap = 2;
        constexpr double kRested = 0.9;
        constexpr double kLongest = 20;
        const auto overlap = [](const Rect& a, const Rect& b) {
            const Vec2 both = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
            return both.x * both.y / std::min(a.Size().x * a.Size().y, b.Size().x * b.Size().y);
        };
        struct Seen {
            const Node* label;
            Rect span;
            /// With half the least gap around it.
            Rect room;
            /// Of its full opacity.
            float shown;
            double since;
            bool read;
        };
        /// Since when each label in use has been shown, whether it has read in this use, and the use's launch.
        std::map<const Node*, std::tuple<double, bool, double>> showing;
        int read = 0;
        const double start = Time::Now();
        // Labels are taken from the pool a frame or two after their hits.
        bool inUse = false;
        bool used = false;
        for (int frame = 0; frame < frames || inUse || !used; ++frame) {
            if (Time::Now() - start > kLongest) {
                ADD_FAILURE() << "The labels never went";
                return read;
            }
            feed(frame);
            Step();
            inUse = false;
            std::vector<Seen> seen;
            for (const Ref<Node>& label : Find("BubblesPool")->Children()) {
                if (label->LocalScale().x == 0) {
                    showing.erase(&*label);
                    continue;
                }
                inUse = used = true;
                // Gains show at most at 0.8.
                const float full = label->Get<Text>("Value").GetText().starts_with('+') ? 0.8f : 1;
                const float shown = label->Get<CanvasGroup>().Alpha() / full;
                // Not yet set out, or used again.
                if (shown == 0) {
                    showing.erase(&*label);
                    continue;
                }
                // A label freed and taken again within one frame starts a new use with a launch of its own.
                const double launch = label->Get<BubbleComponent>().flight.launch;
                auto use = showing.try_emplace(&*label, Time::Now(), false, launch).first;
                if (std::get<2>(use->second) != launch) use->second = {Time::Now(), false, launch};
                auto& [since, wasRead, _] = use->second;
                if (shown >= kReadable && !wasRead) {
                    wasRead = true;
                    ++read;
                }
                // Off the screen, as the rival's may be.
                if (!IsShown(label->Child("Value"))) continue;
                if (shown >= kInSight)
                    seen.push_back({&*label, TextSpan(*label), TextSpan(*label, kHalfGap), shown, since, wasRead});
            }
            for (std::size_t i = 0; i < seen.size(); ++i) {
                for (std::size_t j = i + 1; j < seen.size(); ++j) {
                    const Seen& a = seen[i];
                    const Seen& b = seen[j];
                    const bool together = a.since == b.since;
                    if (together ? std::min(a.shown, b.shown) < kReadable : !a.read || !b.read) continue;
                    const bool parting = together && Time::Now() - a.since < kRested;
                    EXPECT_LE(parting ? overlap(a.span, b.span) : overlap(a.room, b.room),
                              parting ? kPartingOverlap : 0)
                        << "\"" << TextOf(*a.label) << "\" and \"" << TextOf(*b.label) << "\" at "
                        << Time::Now() - start << " s, in sight since " << a.since - start << " and " << b.since - start
                        << " s";
                }
            }
        }
        return read;
    }
};

constexpr const char* kLeftFigures = "StatusBar/Left/Figures";
constexpr const char* kRightFigures = "StatusBar/Right/Figures";

TEST_F(MainUITest, BarsBoundHitPointsAndFollowHeroesOutOfView) {
    StartQuietFight();
    Send(EventConst::UpdateHpStatusBarInBattle, {HeroId(0), 800});
    EXPECT_FLOAT_EQ(FillAt("StatusBar/Right/Hp/Fill"), 0.8f);
    EXPECT_GT(FillAt("StatusBar/Right/Hp/Trail"), 0.8f);
    Send(EventConst::UpdateHpUpperLimitStatusBarInBattle, {HeroId(0), 200});
    Send(EventConst::UpdateMpStatusBarInBattle, {HeroId(0), 130});
    Send(EventConst::UpdateHpStatusBarInBattle, {HeroId(1), -50});
    Send(EventConst::UpdateHpStatusBarInBattle, {HeroId(3), 250});
    Send(EventConst::UpdateHpStatusBarInBattle, {HeroId(2), 5000});
    EXPECT_EQ(TextOf(kRightFigures), "800/1200\n100/100");
    EXPECT_FLOAT_EQ(FillAt("StatusBar/Right/Hp/Trail"), 2.0f / 3);
    EXPECT_EQ(TextOf(kLeftFigures), "0/1000\n0/100");
    Send(EventConst::UpdateMpStatusBarInBattle, {HeroId(0), 45.55f});
    EXPECT_EQ(TextOf(kRightFigures), "800/1200\n46/100");
    Send(EventConst::UpdateHpUpperLimitStatusBarInBattle, {HeroId(0), 1.0f / 3});
    EXPECT_EQ(TextOf(kRightFigures), "800/1200.3334\n45.55/100");

    Watch(2);
    EXPECT_EQ(TextOf(kLeftFigures), "250/1000\n0/100");
    EXPECT_EQ(TextOf(kRightFigures), "1000/1000\n0/100");
    Send(EventConst::HideStatusBar, HeroId(0));
    EXPECT_TRUE(IsShown("StatusBar/Group"));
    Send(EventConst::HideStatusBar, HeroId(3));
    EXPECT_FALSE(IsShown("StatusBar/Group"));
}

TEST_F(MainUITest, BuffsMarksAndStatesBelongToTheHeroOnShow) {
    StartQuietFight();
    const auto mark = [](const char* id, int level) {
        const auto made = std::make_shared<MarkVo>();
        made->Id = id;
        made->Level = level;
        return made;
    };
    HeroVo& opponent = *HeroAt(1).Vo;
    opponent.Buffs = {std::make_shared<BuffVo>("1", 128), std::make_shared<BuffVo>("4", 2)};
    opponent.MarkVos = {mark("1", 3), mark("2", 14), mark("3", 0)};
    HeroAt(3).Vo->MarkVos = {mark("2", 7)};
    Send(EventConst::RefreshBuffs, HeroId(1));
    Send(EventConst::SyncMark, HeroId(1));
    Send(EventConst::Dizzy, HeroId(1));
    Send(EventConst::Silence, HeroId(0));
    Send(EventConst::Disarmed, HeroId(0));
    Send(EventConst::Dizzy, HeroId(2));
    Wait(0.5);
    EXPECT_EQ(TextOf("Values/4_left"), "2");
    EXPECT_EQ(TextOf("MarkLeft"), "3 14");
    EXPECT_TRUE(IsShown("dizzy_left"));
    EXPECT_FALSE(IsShown("dizzy_right"));
    Shot("status-bars");

    const int badges = Find("MarkLeft")->ChildCount();
    Watch(2);
    EXPECT_EQ(TextOf("Values/4_left"), "");
    EXPECT_EQ(TextOf("MarkLeft"), "7");
    EXPECT_EQ(Find("MarkLeft")->ChildCount(), badges);
    EXPECT_FALSE(IsShown("dizzy_left"));
}

TEST_F(MainUITest, ActorsThatShareAHeroRecordEachKeepTheirValues) {
    StartQuietFight();
    const HeroActors heroes{HeroAt(0), HeroAt(1), HeroAt(2), HeroAt(3)};
    HeroVo& copy = *HeroAt(2).Vo;
    copy.Id = HeroId(0);
    Send(EventConst::InitStatusBarInBattle, heroes);
    Send(EventConst::UpdateHpStatusBarInBattle, {HeroId(0), 800});
    EXPECT_EQ(TextOf(kRightFigures), "800/1000\n0/100");

    Watch(2);
    EXPECT_EQ(TextOf(kRightFigures), "800/1000\n0/100");
    copy.Buffs = {std::make_shared<BuffVo>("4", 2)};
    Send(EventConst::RefreshBuffs, HeroId(0));
    EXPECT_EQ(TextOf("Values/4_right"), "2");
}

TEST_F(MainUITest, ItemsOfRemovedActorsAreSkipped) {
    StartQuietFight();
    UserAt(1).Hp = 0;
    Set({{"status", "Ready"}});
    ASSERT_FALSE(Match().QueryHero(HeroId(1)));
    Send(EventConst::RefreshStatusBarInBattle, {HeroAt(3)});
    Send(EventConst::SyncMark, HeroId(1));
    EXPECT_TRUE(TakeFaults().empty());
}

TEST_F(MainUITest, NumbersHeldBackForRoomStayHiddenOnceFreed) {
    const auto big = std::make_shared<Action>();
    big->Type = ActionType::BeHit;
    big->OriHp = 1000;
    big->CurHp = 400;
    for (int hit = 0; hit < 4; ++hit) Dispatch(EventConst::NewBubble, BubbleData{big, {}, {}});
    Steps(2);
    Send(EventConst::UpdateStatus, R::BattleStatus::Ready);
    // Freed, a label neither moves nor fades any more, so that its next use starts afresh.
    const auto pose = [](const Node& label) {
        return std::pair(label.AnchoredPosition(), label.Get<CanvasGroup>().Alpha());
    };
    std::map<const Node*, std::pair<Vec2, float>> freed;
    for (const Ref<Node>& label : Find("BubblesPool")->Children()) freed[&*label] = pose(*label);
    Wait(1.5);
    for (const auto& [label, was] : freed) {
        EXPECT_EQ(label->LocalScale().x, 0);
        EXPECT_EQ(pose(*label), was);
    }
    EXPECT_EQ(Find("BubblesPool")->ChildCount(), 4);
}

TEST_F(MainUITest, ANumberFreedEarlyLastsItsWholeNextUse) {
    SendHit();
    const Ref<Node> label = Find("BubblesPool")->Child(0);
    Wait(1);
    Send(EventConst::UpdateStatus, R::BattleStatus::Ready);
    EXPECT_EQ(label->LocalScale().x, 0);

    SendHit();
    Wait(1);
    EXPECT_EQ(Find("BubblesPool")->ChildCount(), 1);
    EXPECT_EQ(label->LocalScale().x, 1);
    Wait(0.4);
    EXPECT_EQ(label->LocalScale().x, 0);
}

TEST_F(MainUITest, NumbersThatLandTogetherOnOneActorEachReadOnTheirOwn) {
    StartQuietFight();
    const auto missed = MakeAction(ActionType::BeHit, 100, 100, [](Action& a) { a.IsMissing = true; });
    const auto crit = MakeAction(ActionType::BeHit, 100, 6, [](Action& a) { a.IsCrit = true; });
    const auto twice = MakeAction(ActionType::BeHit, 200, 12, [](Action& a) { a.Times = 2; });
    // Big numbers: the ranges leave room for only two of them side by side.
    const auto big = MakeAction(ActionType::BeHit, 1000, 400);
    const auto immune = MakeAction(ActionType::BeHit, 100, 100, [](Action& a) { a.IgnoreDmg = true; });
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Action>> hits;
    };
    const Case cases[] = {
        {"a miss beside a critical hit, both falling", {missed, crit}},
        {"two heals", {MakeAction(ActionType::HpAdd, 10, 14), MakeAction(ActionType::HpAdd, 14, 61)}},
        {"the two hits of one action", {twice, twice}},
        {"a burst of four big hits", {big, big, big, big}},
        {"three immune hits, each too wide for more than one beside it", {immune, immune, immune}},
    };
    for (const Case& each : cases) {
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(fmt::format("{} in round {}", each.what, round));
            for (const auto& hit : each.hits) Bubble(hit);
            EXPECT_EQ(WatchLabels(), static_cast<int>(each.hits.size()));
        }
    }
}

TEST_F(MainUITest, NumbersOfABusyFightLandClearOfThoseStillRising) {
    StartQuietFight();
    const auto plain = [](float loss) { return MakeAction(ActionType::BeHit, 1000, 1000 - loss); };
    const auto heal = [](float gain) { return MakeAction(ActionType::HpAdd, 100, 100 + gain); };
    const auto immune = MakeAction(ActionType::BeHit, 100, 100, [](Action& a) { a.IgnoreDmg = true; });
    // The moments of a busy fight on one walking hero, each while the numbers of the last two still show, with a hit
    // now and then on its rival. Faster, the ranges would leave no room for the wide immune hits.
    const std::map<int, std::vector<std::shared_ptr<Action>>> moments = {
        {0, {plain(55)}}, {14, {plain(25)}}, {28, {plain(619)}}, {42, {heal(8), heal(4)}},
        {56, {immune}},   {70, {plain(55)}}, {84, {immune}},     {98, {plain(25)}},
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        int launched = 0;
        const int read = WatchLabels(moments.rbegin()->first + 1, [&](int frame) {
            const auto moment = moments.find(frame);
            if (moment == moments.end()) return;
            for (const auto& hit : moment->second) Bubble(hit);
            launched += static_cast<int>(moment->second.size());
            if (frame % 20 == 0) {
                Bubble(plain(40), 1);
                ++launched;
            }
            if (frame == 84 && round == 0) Shot("busy-numbers");
        });
        EXPECT_EQ(read, launched);
    }
}

TEST_F(MainUITest, ABurstIsSpreadOnceForEachSpot) {
    StartQuietFight();
    const auto& bubbles = Find("BubblesPool")->Parent()->Get<BubblesMgr>();
    const int before = bubbles.Spreads();
    // As area damage does: many labels on one hero in one frame, and some on another.
    constexpr int kOnOne = 8;
    constexpr int kOnOther = 3;
    for (int hit = 0; hit < kOnOne; ++hit) Bubble(MakeAction(ActionType::BeHit, 100, 90 - hit));
    for (int hit = 0; hit < kOnOther; ++hit) Bubble(MakeAction(ActionType::BeHit, 100, 80 - hit), 1);
    EXPECT_EQ(WatchLabels(), kOnOne + kOnOther);
    EXPECT_EQ(bubbles.Spreads() - before, 2);
}

TEST_F(MainUITest, APetBarShowsInItsOwnDuelAndGoesWithThePet) {
    const auto pet = std::make_shared<PetVo>();
    pet->Id = "pet";
    pet->Hp = pet->HpOnStart = 140;
    HeroAt(1).Vo->Pets = {pet};
    Send(EventConst::AddBubblePet, {HeroAt(0).Owner(), pet});
    EXPECT_EQ(TextOf("PetBar"), "140/140");
    Watch(2);
    EXPECT_FALSE(Find("PetBar/Bar"));
    Watch(0);
    EXPECT_TRUE(IsShown("PetBar/Bar"));
    // It hangs under the pet, clear of its owner's face.
    const Camera& camera = *BattleSceneComponent::Instance()->WorldCamera;
    const Vec3 petAt = HeroAt(0).Owner().Position();
    const float up = camera.WorldToScreen(petAt + Vec3(0, 1, 0)).y - camera.WorldToScreen(petAt).y;
    const Rect bar = ShownPart(*Find("PetBar/Bar")).value();
    const float petY = camera.WorldToScreen(petAt).y;
    EXPECT_TRUE(up > 0 ? bar.max.y < petY : bar.min.y > petY);

    pet->Hp = -5;
    Send(EventConst::BubblePetRefresh, pet);
    EXPECT_EQ(TextOf("PetBar"), "0/140");
    Wait(0.6);
    EXPECT_FALSE(Find("PetBar"));

    // Dead on arrival, as after a rejoin.
    Send(EventConst::AddBubblePet, {HeroAt(0).Owner(), pet});
    Wait(0.6);
    EXPECT_FALSE(Find("PetBar"));
}

TEST_F(MainUITest, TheCountdownWarnsUntilThePlayerIsReady) {
    // The room's phase has no end in the future: outside the tutorial that is no time left, not the tutorial's text.
    ASSERT_LT(Match().CurStepLastSeconds(), 0);
    EXPECT_EQ(TextOf("Top/CountDown"), "0");
    const auto colorAt = [&](int seconds) {
        Send(EventConst::UpdateCountDown, seconds);
        return Find("Top/CountDown")->Get<Text>().GetColor();
    };
    EXPECT_EQ(colorAt(11), Color::White());
    EXPECT_EQ(colorAt(10), Color::FromRgba(0xFF0000FF));
    UserAt(0).Status = UserVo::READY;
    EXPECT_EQ(colorAt(9), Color::White());
    Send(EventConst::ShowReadyButton, true);
    EXPECT_FALSE(IsShown("ReadyPlace/Ready"));
    colorAt(-1);
    EXPECT_EQ(TextOf("Top/CountDown"), "教学中");
}

TEST_F(MainUITest, CardsOfAnUnknownQualityAreLeftOutOfTheGenreSort) {
    std::vector<Card> cards;
    for (const Card* card : ConfigMgr::Instance().GetAll<Card>()) cards.push_back(*card);
    Card& plain = *std::ranges::find(cards, 1, &Card::Quality);
    const std::string genreId = plain.Genre().front();
    Card& odd =
        *std::ranges::find_if(cards, [&](const Card& card) { return &card != &plain && card.HasGenre(genreId); });
    odd.Quality = 4;
    ConfigMgr::Instance().Register(cards);

    UserVo& me = UserAt(0);
    me.Genres = {std::make_shared<GenreVo>()};
    me.Genres[0]->Id = genreId;
    for (const Card* card : {&odd, &plain}) {
        me.CardVos.push_back(std::make_shared<CardVo>());
        me.CardVos.back()->ConfId = card->Id();
    }
    Send(EventConst::UserSynced, Match().MyUser());
    Tap("Genres/Items/Template");
    for (int frame = 0; frame < 10 && !Find("GenreView"); ++frame) Step(true);
    ASSERT_TRUE(WaitUntil([] { return IsShown("GenreView/CardInGenre"); }));
    EXPECT_EQ(TextOf("GenreView/CardInGenre/Name"), plain.Name());
    EXPECT_EQ(TextOf("GenreView/CardInGenre[1]/Name"), odd.Name());
}

TEST_F(MainUITest, AStoreWithoutAPoolShowsNothingAtAll) {
    ASSERT_TRUE(UserAt(0).CardPool.empty());
    Tap("StoreTab");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIStoreView/Refresh"); }));
    EXPECT_FALSE(Find("UIStoreView/Card1"));
    EXPECT_EQ(TextOf("UIStoreView/Odds"), TextOf("UIStoreView/Odds/Caption"));
}

TEST_F(MainUITest, APlayerWhoIsOutHasThePlayerListButNoStore) {
    UserAt(0).Hp = 0;
    UserAt(0).Order = 4;
    UserAt(1).NickName = "<size=99>x";
    Tap("StoreTab");
    Wait(0.3);
    EXPECT_FALSE(Find("UIStoreView"));
    Tap("MatchTab");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIUsersInBattleView/Player[3]/Place"); }));
    EXPECT_EQ(TextOf("UIUsersInBattleView/Player[3]/Place"), "4");
    EXPECT_EQ(TextOf("UIUsersInBattleView/Player/Name"), "<size=99>x");
    Wait(0.3);
    Shot("players-out");
    Tap("MatchTab");
    EXPECT_FALSE(Find("UIUsersInBattleView"));
}

TEST_F(MainUITest, TheEquipmentPickPutsAwayTheToastsOfTheFight) {
    Instantiate(*Assets::Load<Template>("Prefabs/UI/Helper/ToptipManager"));
    ToptipManager::AddMessageHurtSpeedup(20);
    ASSERT_TRUE(WaitUntil([] { return IsShown("ToptipHurt"); }));
    ContextMgr::Instance().Open<EquipmentContext>(
        Match().MyUser(), [] {}, 20);
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIEquipmentView/Refresh"); }));
    Shot("equipment-pick");
    EXPECT_FALSE(IsShown("ToptipHurt"));
}

}  // namespace
}  // namespace Yoln::Testing
