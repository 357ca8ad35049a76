#include <map>
#include <set>

#include "battle/actors/HeroComponent.h"
#include "battle/scene/BattleSceneComponent.h"
#include "battle/vos/BubbleData.h"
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

    /// The part of the screen that a number's text covers: it starts at the left of its box, centred in its height.
    static Rect TextSpan(const Node& label) {
        const Node& value = label.Child("Value");
        const auto& text = value.Get<Text>();
        const Rect box = ShownPart(value).value();
        const Vec2 scale = box.Size() / value.Size();
        const float halfHeight = text.PreferredHeight() * scale.y / 2;
        return {{box.min.x, box.Center().y - halfHeight},
                {box.min.x + text.PreferredWidth() * scale.x, box.Center().y + halfHeight}};
    }

    static float FillAt(std::string_view path) { return Find(path)->Get<Image>().FillAmount(); }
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
    const auto action = [](ActionType type, float oriHp, float curHp, auto&& change) {
        auto made = std::make_shared<Action>();
        made->Type = type;
        made->OriHp = oriHp;
        made->CurHp = curHp;
        change(*made);
        return made;
    };
    const auto nothing = [](Action&) {};
    const auto missed = action(ActionType::BeHit, 100, 100, [](Action& a) { a.IsMissing = true; });
    const auto crit = action(ActionType::BeHit, 100, 6, [](Action& a) { a.IsCrit = true; });
    const auto twice = action(ActionType::BeHit, 200, 12, [](Action& a) { a.Times = 2; });
    // Big numbers: the ranges leave room for only two of them side by side.
    const auto big = action(ActionType::BeHit, 1000, 400, nothing);
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Action>> hits;
    };
    const Case cases[] = {
        {"a miss beside a critical hit, both falling", {missed, crit}},
        {"two heals", {action(ActionType::HpAdd, 10, 14, nothing), action(ActionType::HpAdd, 14, 61, nothing)}},
        {"the two hits of one action", {twice, twice}},
        {"a burst of four big hits", {big, big, big, big}},
    };
    // A label reads once it is this much of its full opacity; fainter, it is still darting out of the hit.
    constexpr float kReadable = 0.9f;
    // Labels that set out together from one spot still cross a little as they part; at rest they never do.
    constexpr float kPartingOverlap = 0.2f;
    constexpr double kRested = 0.9;
    const auto overlap = [](const Rect& a, const Rect& b) {
        const Vec2 both = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
        return both.x * both.y / std::min(a.Size().x * a.Size().y, b.Size().x * b.Size().y);
    };
    const Ref<Camera> camera = BattleSceneComponent::Instance()->WorldCamera;
    const Vec3 feet = HeroAt(0).Owner().Position();
    for (const Case& each : cases) {
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(fmt::format("{} in round {}", each.what, round));
            for (const auto& hit : each.hits) Dispatch(EventConst::NewBubble, BubbleData{hit, camera, feet});
            std::optional<double> start;
            bool rested = false;
            std::set<const Node*> read;
            for (bool inUse = true; inUse || !start;) {
                Step();
                inUse = false;
                std::vector<Rect> spans;
                for (const Ref<Node>& label : Find("BubblesPool")->Children()) {
                    if (label->LocalScale().x == 0) continue;
                    inUse = true;
                    // Gains show at most at 0.8.
                    const float shown = label->Get<Text>("Value").GetText().starts_with('+') ? 0.8f : 1;
                    if (label->Get<CanvasGroup>().Alpha() < kReadable * shown) continue;
                    spans.push_back(TextSpan(*label));
                    read.insert(&*label);
                }
                if (inUse && !start) start = Time::Now();
                ASSERT_LT(Time::Now() - start.value_or(Time::Now()), 5);
                const bool atRest = !rested && start && Time::Now() - *start >= kRested;
                rested = rested || atRest;
                for (std::size_t i = 0; i < spans.size(); ++i) {
                    for (std::size_t j = i + 1; j < spans.size(); ++j) {
                        EXPECT_LE(overlap(spans[i], spans[j]), atRest ? 0 : kPartingOverlap)
                            << "at " << Time::Now() - *start << " s";
                    }
                }
            }
            EXPECT_EQ(read.size(), each.hits.size());
        }
    }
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
