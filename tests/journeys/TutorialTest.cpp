#include "battle/BattleSimulator.h"
#include "core/localize/i18n.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

constexpr const char* kTip = "UIGuideTipsView/Button";
constexpr const char* kCountDown = "MainUI/Top/CountDown";
constexpr double kLongestTurnSeconds = 60;

std::string Card(int number) {
    return fmt::format("UIStoreView/Card{}", number);
}

class TutorialJourney : public Journey {
protected:
    static UserVo& Me() { return *BattleSimulator::Instance().MyUser(); }

    static bool ShowsTip(std::string_view key) {
        const Ref<Node> text = Find("UIGuideTipsView/Box/Text");
        return IsShown(kTip) && text->Get<Text>().GetText() == i18n::_(key);
    }

    void AwaitTip(const std::string& key, double mostSeconds = 20,
                  std::source_location caller = std::source_location::current()) {
        Await([&] { return ShowsTip(key); }, mostSeconds, caller);
        Wait(0.4);
        Shot(key);
    }

    void TapTip(const std::string& key, double mostSeconds = 20,
                std::source_location caller = std::source_location::current()) {
        AwaitTip(key, mostSeconds, caller);
        Tap(kTip);
    }

    void TapFrame(const std::string& name) {
        AwaitShown(name + "/Note");
        Wait(0.4);
        Shot(name);
        Tap(name + "/Button");
    }

    /// Whether a pointing hand stands straight above the control, or on it.
    static bool PointsAt(const std::string& path) {
        return std::ranges::any_of(FindAll("UIStoreView/Hand"), [&](Ref<Node> hand) {
            const Node& control = *Find(path);
            const Rect target = control.LocalRect();
            const Vec2 tip = control.ToLocal(hand->ToWorld({0, hand->LocalRect().min.y, 0}));
            return hand->IsActiveInHierarchy() && tip.x > target.min.x && tip.x < target.max.x &&
                   tip.y > target.min.y && tip.y < target.max.y + 50;
        });
    }

    void AwaitPointer(const std::string& path) {
        Await([&] { return PointsAt(path); });
        Wait(1);
    }

    void ReachFirstPurchase() {
        LogIn(Player::Newcomer);
        TapTip("guide_tip_7");
        TapFrame("GuideMoney");
        TapFrame("GuideStoreView");
        TapTip("guide_tip_15");
        AwaitPointer(Card(3));
    }
};

TEST_F(TutorialJourney, LeadsThroughTheScriptedBattle) {
    ReachFirstPurchase();
    Shot("pointer");
    EXPECT_FALSE(Find("HomeUI"));
    EXPECT_EQ(StoredAccount().guide, 1);

    const int money = Me().Money;
    for (const char* locked : {"UIStoreView/Card1", "UIStoreView/Lock", "UIStoreView/Refresh", "MainUI/MatchTab",
                               "MainUI/StoreTab", "MainUI/ReportTab", "MainUI/Exit"}) {
        Tap(locked);
    }
    Wait(1);
    EXPECT_EQ(Me().Money, money);
    EXPECT_FALSE(Me().LockRefresh);

    Tap(Card(3));
    AwaitShown("UIGuideDesView/Known");
    Wait(0.5);
    Shot("lesson");
    Tap("UIGuideDesView/Known");
    TapTip("guide_tip_15");
    AwaitPointer(Card(3));
    Tap(Card(3));
    TapTip("guide_tip_3");

    TapFrame("GuideStatusBar");
    TapFrame("GuideGenreOnTop");
    EXPECT_TRUE(IsShown("MainUI/Genres/Items"));
    Shot("fight");

    TapTip("guide_tip_thjl", kLongestTurnSeconds);
    Await([] { return TextOf(kCountDown) == "5"; });
    Await([] { return TextOf(kCountDown) == "0"; });
    EXPECT_TRUE(PointsAt("UIStoreView/Refresh"));
    Shot("refresh");
    Tap("UIStoreView/Refresh");
    AwaitPointer(Card(2));
    Shot("gold");
    Tap(Card(2));

    AwaitTip("guide_tip_18", kLongestTurnSeconds);
    EXPECT_EQ(Me().heroVo->Level, 3) << "the gold card was not sold";
    Tap(kTip);
}

}  // namespace
}  // namespace Yoln::Testing
