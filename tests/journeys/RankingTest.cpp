/*
 * Drives the ranking page as a player with a chosen crown count and district, both written into
 * the server's account before the page opens. The tests then scroll, switch the dropdowns and
 * compare what the page shows, above all when the player's own row is pinned. A last fixture
 * repeats the opening on a wide screen to check the layout.
 */
#include "engine/ui/Controls.h"
#include "engine/ui/RecyclingList.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

class Ranking : public Journey {
protected:
    // Counts the list's entries, not the nodes on screen, which are recycled and stay far fewer.
    static int Rows() { return Find("UIRankingView/List")->Get<RecyclingList>().Count(); }

    void OpenAs(int crown, const std::string& district) {
        SignUp();
        servers.ChangeAccount(userId, [&](Servers::Account& account) {
            account.standing.crown = crown;
            account.standing.district = district;
        });
        GoHome();
        Tap("UIHomeBattleView/Ranking");
        AwaitShown("UIRankingView/RankingItem");
    }

    // The entries are looked up under the dropdown once the first tap has opened it; `index`
    // counts from 0.
    void Choose(const std::string& dropdown, int index) {
        Tap("UIRankingView/" + dropdown);
        Tap("UIRankingView/" + dropdown + "/Item[" + std::to_string(index) + "]");
        Wait(1.2);
    }

    // Joined without separators, so a test can match the province with starts_with and the county
    // with ends_with.
    static std::string Route() {
        return TextOf("UIRankingView/Province") + TextOf("UIRankingView/City") + TextOf("UIRankingView/County");
    }
};

TEST_F(Ranking, ScrollsToASecondPageAndVisitsAnotherRegion) {
    OpenAs(100, "110105");
    Wait(2.1);
    Shot("ranking_board");
    EXPECT_EQ(TextOf("UIRankingView/Mine/Place"), "未上榜");
    EXPECT_FALSE(IsShown("UIRankingView/Province"));
    const int firstPage = Rows();
    Drag("UIRankingView/List", {0, 800});
    Drag("UIRankingView/List", {0, 800});
    Await([&] { return Rows() == 2 * firstPage; });
    // Rows count from 0 and places from 1: were the first page 20 rows long, row 20 would show
    // place 21.
    EXPECT_EQ(TextOf(ScrollToRow("UIRankingView/List", firstPage).Child("Place")), std::to_string(firstPage + 1));
    EXPECT_LT(FindAll("UIRankingView/RankingItem").size(), 18U);

    Choose("Type", 1);
    const std::string home = Route();
    EXPECT_TRUE(home.ends_with("朝阳区")) << home;
    Choose("Province", 1);
    Shot("ranking_elsewhere");
    EXPECT_TRUE(Route().starts_with("上海市"));
    EXPECT_FALSE(IsShown("UIRankingView/Mine"));
    Tap("UIRankingView/MyRegion");
    AwaitShown("UIRankingView/Mine");
    EXPECT_EQ(Route(), home);
    Tap("UIRankingView/Back");
    EnterTeamRoom();
}

TEST_F(Ranking, TheOwnRowIsPinnedOnlyWhileOutOfView) {
    // So many crowns put the own row among those in view at first, so it is pinned only after the
    // drag.
    OpenAs(999999, "110100");
    EXPECT_FALSE(IsShown("UIRankingView/Mine"));
    Drag("UIRankingView/List", {0, 400});
    AwaitShown("UIRankingView/Mine/Medal");
    EXPECT_EQ(TextOf("UIRankingView/Mine/Name"), StoredAccount().nick);

    Choose("Type", 1);
    EXPECT_EQ(TextOf("UIRankingView/County"), TextOf("UIRankingView/City"));
    Tap("UIRankingView/County");
    Wait(0.5);
    Shot("ranking_counties");
}

TEST_F(Ranking, AnUnknownRegionHasOnlyTheOwnRow) {
    OpenAs(100, "999");
    Choose("Type", 1);
    EXPECT_EQ(Route(), "未知未知未知");
    Wait(0.5);
    Shot("ranking_empty");
    EXPECT_TRUE(IsShown("UIRankingView/Empty"));
    EXPECT_TRUE(IsShown("UIRankingView/Mine"));

    // A choice beyond the list takes its first entry.
    auto& provinces = Find("UIRankingView/Province")->Get<Dropdown>();
    // The size is one past the last valid index, which no tap could choose, so the handler is
    // called directly.
    provinces.onValueChanged(static_cast<int>(provinces.GetOptions().size()));
    EXPECT_EQ(TextOf("UIRankingView/Province"), provinces.GetOptions().front());
}

class WideRanking : public Ranking {
protected:
    WideRanking() { UseWideScreen(); }
};

TEST_F(WideRanking, KeepsItsRowsToTheReferenceWidthInTheMiddle) {
    OpenAs(100, "110105");
    Wait(0.5);
    Shot("ranking_wide");
    const Node& page = *Find("UIRankingView");
    const Rect body = Find("UIRankingView/Body")->RectIn(page);
    EXPECT_NEAR(body.Size().x, 1080, 0.5f);
    EXPECT_NEAR(body.Center().x, page.LocalRect().Center().x, 0.5f);
}

}  // namespace
}  // namespace Yoln::Testing
