/*
 * Tests the hero and card pages, from the list to the upgrade screen and back, along with the
 * popup for a held hero and the text helper that marks changed numbers. Most tests prepare an
 * account with exactly one possible upgrade, so the groups, badges and fragment counts have one
 * right answer before and after it. Upgrades go through the test servers, whose replies can be
 * refused or held back to fix the order of events. Pictures and positions are checked where text
 * cannot show the result.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "meta/collection/CardItemData.h"
#include "meta/collection/UIHomeCardUpView.h"
#include "net/account/DataMgr.h"
#include "support/game/Journey.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln::Testing {
namespace {

using Servers::Account;
using ::testing::HasSubstr;

// The fixture opens a collection page on a prepared account and can stop the servers from being
// polled while the client runs on.
class Collection : public Journey {
protected:
    /// Only Zhao Yun and the card "c1" can be upgraded, and each once, unless `change` says otherwise.
    void OpenPage(const std::string& menu, const std::function<void(Account&)>& change = {}) {
        // Sign-up comes first because the change needs an account, and the home page last because
        // it fetches the changed one.
        SignUp();
        servers.ChangeAccount(userId, [&](Account& account) {
            for (auto* collection : {&account.heroes, &account.cards}) {
                for (auto& [id, collected] : *collection) collected.fragments = 2;
            }
            account.heroes["h1"].level = account.cards["c1"].level = 1;
            // At a cost of 5, seven fragments allow one upgrade and leave 2.
            account.heroes["h1"].fragments = account.cards["c1"].fragments = 7;
            // Runs last, so a test can override the values above or copy them to another entry.
            if (change) change(account);
        });
        GoHome();
        Tap("HomeUI/" + menu);
        AwaitShown("UIHome" + menu + "View/UPUP/Arrow");
        Wait(1.5);
    }

    /// The box's picture hides the star row from the pointer, so its button is pressed as the pointer would press it.
    static void PressStar(const std::string& socket) {
        const Node& star = *Find(socket);
        Node& row = *star.Parent();
        // The row tells its stars apart by where the pointer is, so the star's centre is turned
        // into screen coordinates and given to both events.
        const Vec2 at = row.FindInParents<Canvas>()->LocalToScreen(star, star.LocalRect().Center());
        auto& button = row.Get<ButtonObject>();
        button.OnPointerDown({.position = at});
        button.OnPointerClick({.position = at});
    }

    /// While set, the servers read nothing, so that the player acts before a reply comes.
    void Step(bool draw = false) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): this step leaves out the servers' poll.
        if (serversHeld) return EngineTest::Step(draw);
        Journey::Step(draw);
    }

    // A test must clear this before it awaits a reply, as no request is answered while it is set.
    bool serversHeld = false;
};

TEST_F(Collection, TheHeroesPageHidesTheBackdropBehindIt) {
    OpenPage("Hero");
    // The left edge beside the list, between the page's band and the menu bar.
    const auto edge = [this] {
        // Steps with drawing on, so that the capture shows the scene as it is now and not as it
        // was before the backdrop was switched off.
        Step(true);
        Step(true);
        const Picture frame = Renderer::Capture();
        std::vector<glm::u8vec4> pixels;
        // Takes the middle of the height, from 30% to 70%, and a narrow strip of the width: a
        // frame 1000 pixels wide gives 1000 / 200 + 1 = 6 columns.
        for (int y = frame.size.y * 3 / 10; y < frame.size.y * 7 / 10; ++y) {
            for (int x = 0; x < frame.size.x / 200 + 1; ++x) pixels.push_back(frame.At({x, y}));
        }
        return pixels;
    };
    const std::vector<glm::u8vec4> shown = edge();
    // Nothing of the forest or its hero may show through the page.
    for (const char* part : {"Glade", "Hero"}) Find(fmt::format("senlin_ui/{}", part))->SetActive(false);
    const std::vector<glm::u8vec4> bare = edge();
    // Needed before the comparison, which would also succeed if the second picture were only the
    // beginning of the first.
    ASSERT_EQ(bare.size(), shown.size());
    EXPECT_EQ(std::ranges::mismatch(bare, shown).in1, bare.end()) << "the backdrop shows through the page";
}

TEST_F(Collection, UpgradingAHeroChangesItsGroupAndTheBadge) {
    OpenPage("Hero");
    Shot("heroes");
    EXPECT_EQ(TextOf("UIHomeHeroView/title"), "可升级");
    EXPECT_TRUE(IsShown("HomeUI/hero"));
    Tap("UIHomeHeroView/Tile");
    AwaitShown("UIHomeHeroUpView");
    Wait(0.5);
    Shot("hero");
    EXPECT_EQ(TextOf("UIHomeHeroUpView/Fragments"), "7/5");
    EXPECT_FALSE(IsShown("UIHomeHeroUpView/Previous"));

    // Only the next request is refused, so the second tap on the same button goes through.
    servers.RefuseNext("upgradeHero");
    Tap("UIHomeHeroUpView/Upgrade");
    Await([] { return TextOf("ToptipManager") == "升魂失败！"; });
    Tap("UIHomeHeroUpView/Upgrade");
    // 7 - 5 = 2 fragments remain; the cost of the next level is left open here.
    Await([] { return TextOf("UIHomeHeroUpView/Fragments").starts_with("2/"); });
    EXPECT_EQ(StoredAccount().heroes.at("h1").level, 2);
    Wait(0.2);
    Shot("hero-upgraded");

    Tap("UIHomeHeroUpView/Next");
    EXPECT_NE(TextOf("UIHomeHeroUpView/HeroName"), "赵云");
    Tap("UIHomeHeroUpView/Previous");
    EXPECT_THAT(TextOf("UIHomeHeroUpView/Fragments"), ::testing::StartsWith("2/"));
    Tap("UIHomeHeroUpView/Back");
    // The heading goes from "can be upgraded" to "owned", because the only hero with enough
    // fragments has used them.
    Await([] { return TextOf("UIHomeHeroView/title") == "已拥有"; });
    EXPECT_FALSE(IsShown("HomeUI/hero"));
}

TEST_F(Collection, ACardPreviewsItsStarsAndIsUpgradedInTheBox) {
    OpenPage("Card");
    Shot("cards");
    Tap("UIHomeCardView/Tile");
    AwaitShown("Box/Card");
    Wait(1);
    Shot("card");
    const std::string firstStar = TextOf("Box/Card/Desc");
    EXPECT_THAT(firstStar, HasSubstr("→"));
    Tap("UIHomeCardUpView/StarRect");
    // Pressing the row previews the third star, and socket 1, counted from zero, the second.
    // Letting go returns to the single star that the card has.
    EXPECT_EQ(FindAll("Box/Card/Lit").size(), 3u);
    EXPECT_NE(TextOf("Box/Card/Desc"), firstStar);
    PressStar("Box/Card/Stars/Socket[1]");
    EXPECT_EQ(FindAll("Box/Card/Lit").size(), 2u);
    // The release handler is called directly, since PressStar sends no release of its own.
    Find("UIHomeCardUpView")->Get<UIHomeCardUpView>().OnButtonStarsPressUp();
    EXPECT_EQ(FindAll("Box/Card/Lit").size(), 1u);
    EXPECT_EQ(TextOf("Box/Card/Desc"), firstStar);
    EXPECT_FALSE(IsShown("UIHomeCardUpView/Next"));

    Tap("UIHomeCardUpView/Upgrade");
    // The upgrade took 5 of the 7 fragments, and the next level costs 10.
    Await([] { return TextOf("UIHomeCardUpView/Fragments") == "2/10"; });
    EXPECT_EQ(StoredAccount().cards.at("c1").level, 2);
    // The burst stays in the box at the place that the card left, while the card flies back.
    const Ref<Node> burst = Find("Box/card_upgrade");
    ASSERT_TRUE(burst);
    const Node& cards = *Find("Box/Card")->Parent();
    // The burst must hang beside the cards' node and not under it, or it would move along with the
    // card.
    EXPECT_EQ(burst->Parent().Get(), cards.Parent().Get());
    EXPECT_LT(glm::distance(burst->Position(), cards.Position() - Vec3(0, 10, 0)), 0.01f);
    EXPECT_NEAR(burst->WorldScale().x, cards.WorldScale().x, 0.01f);
    EXPECT_NEAR(burst->LocalEuler().y, -90, 0.01f);
    Wait(0.05);
    Shot("card-burst");
    Wait(0.5);
    Shot("card-upgraded");
    Wait(1);
    // By now the card has flown back, so a change of position within 0.3 seconds comes from its
    // idle floating.
    const Vec3 floating = Find("Box/Card")->LocalPosition();
    Wait(0.3);
    EXPECT_NE(Find("Box/Card")->LocalPosition(), floating);
    Tap("UIHomeCardUpView/Back");
    Await([] { return TextOf("UIHomeCardView/Group/Name") != "可升级"; });

    Tap("UIHomeCardView/Tile");
    AwaitShown("Box/Card");
    const std::string name = TextOf("Box/Card/Name");
    Tap("UIHomeCardUpView/Next");
    Wait(0.5);
    EXPECT_NE(TextOf("Box/Card/Name"), name);
}

TEST_F(Collection, ACardUpgradedAfterThePlayerStepsOnShowsItsNewLevelOnTheWayBack) {
    // A second card that can be upgraded gives the upgrade screen a Next to step to.
    OpenPage("Card", [](Account& account) { account.cards["c2"] = account.cards["c1"]; });
    Tap("UIHomeCardView/Tile");
    AwaitShown("Box/Card");
    const std::string first = TextOf("Box/Card/Name");
    EXPECT_EQ(TextOf("UIHomeCardUpView/Fragments"), "7/5");

    // The upgrade is asked for and the next card opened before the servers read the request, so
    // the reply finds another card on the screen.
    serversHeld = true;
    Tap("UIHomeCardUpView/Upgrade");
    Tap("UIHomeCardUpView/Next");
    serversHeld = false;
    ASSERT_NE(TextOf("Box/Card/Name"), first);
    Await([] {
        // The list decides which of the two cards comes first, so either may be the one that was
        // upgraded.
        return std::ranges::any_of(std::array{"c1", "c2"},
                                   [](const char* id) { return DataMgr::Instance().GetUserCardFrame(id)->level == 2; });
    });

    Tap("UIHomeCardUpView/Previous");
    EXPECT_EQ(TextOf("Box/Card/Name"), first);
    EXPECT_EQ(TextOf("UIHomeCardUpView/Fragments"), "2/10");
}

TEST_F(Collection, APageFadesItsPanelBackToItsOwnAlpha) {
    OpenPage("Hero");
    auto& panel = Find("UIHomeHeroView")->Get<Image>("Panel");
    // Half alpha differs from full, so a fade that ended at a fixed 1 would be noticed.
    panel.SetColor(panel.GetColor().WithAlpha(0.5f));
    Tap("HomeUI/Card");
    AwaitShown("UIHomeCardView/Tile");
    Tap("HomeUI/Hero");
    AwaitShown("UIHomeHeroView/Tile");
    Wait(1.5);
    EXPECT_FLOAT_EQ(Find("UIHomeHeroView")->Get<Image>("Panel").GetColor().a, 0.5f);
    // The title kept its full alpha, so each image must return to its own value and not to one
    // they share.
    EXPECT_FLOAT_EQ(Find("UIHomeHeroView")->Get<Image>("crownTitle").GetColor().a, 1);
}

TEST_F(Collection, HoldingAnOfferedHeroShowsItsSkillsUntilRelease) {
    GoHome();
    EnterTeamRoom();
    FindMatch();
    Wait(1);
    std::string held;
    // The name is read inside the callback, while the finger is still down, because the popup
    // closes on release.
    Hold("UIHomeBattleView/Heroes/Hero", 1, [&] {
        Shot("hero-popup");
        held = TextOf("UIHomeHeroPopupView/Name");
        EXPECT_TRUE(IsShown("UIHomeHeroPopupView/Active/Icon"));
    });
    EXPECT_EQ(held, TextOf("UIHomeBattleView/Heroes/Hero/HeroName"));
    Await([] { return !IsShown("UIHomeHeroPopupView"); });
}

TEST(MergeNumbers, MarksEachNumberThatChangesAtItsOwnPlace) {
    // Numbers are compared in pairs by position. The 5 inside 15 must stay untouched, and the
    // unchanged 15 gets no mark.
    EXPECT_EQ(MergeNumbers("5 and 15", "6 and 15"), "（5→<color=#5EC856>6</color>） and 15");
    // A decimal such as 1.5 counts as one number, not as two around a point.
    EXPECT_EQ(MergeNumbers("1.5/5", "2.5/8"), "（1.5→<color=#5EC856>2.5</color>）/（5→<color=#5EC856>8</color>）");
    // With two numbers against one there are no pairs to form, so the first text comes back
    // unchanged.
    EXPECT_EQ(MergeNumbers("5 and 15", "6"), "5 and 15");
}

}  // namespace
}  // namespace Yoln::Testing
