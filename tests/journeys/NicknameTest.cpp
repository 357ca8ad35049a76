/*
 * Gives the player a nickname with a flag emoji through a file in the client's data directory,
 * then follows it from the stored account through the home page, ranking, team room and match,
 * with a relaunch in between.
 */
#include <fstream>

#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

class Nickname : public Journey {
protected:
    static constexpr const char* kFlagged = "🇨🇳旗手";
};

TEST_F(Nickname, WithAFlagIsShownWhereverThePlayerAppearsAndLogsInAgain) {
    GoHome();
    // The temporary stream closes at the semicolon, so the line is written in full before the
    // avatar is tapped.
    std::ofstream(options.dataDir / "profile.txt") << kFlagged << ",zhangfei\n";
    Tap("HomeUI/Avatar");
    AwaitShown("UIUserInfoView/Copy");
    Tap("UIUserInfoView/Avatar");
    Await([&] { return StoredAccount().nick == kFlagged; });
    EXPECT_EQ(TextOf("UIUserInfoView/Name"), kFlagged);
    Tap("UIUserInfoView/Back");
    EXPECT_EQ(TextOf("HomeUI/Name"), kFlagged);

    Restart();
    GoHome();
    EXPECT_EQ(TextOf("HomeUI/Name"), kFlagged);
    Shot("nickname_home");
    Tap("UIHomeBattleView/Ranking");
    AwaitShown("UIRankingView/RankingItem");
    EXPECT_EQ(TextOf("UIRankingView/Mine/Name"), kFlagged);
    Tap("UIRankingView/Back");

    EnterTeamRoom();
    EXPECT_EQ(TextOf("UIHomeBattleView/Seat[0]/Text"), kFlagged);
    Shot("nickname_team_room");
    FindMatch();
    ChooseAndLoad();
    AwaitShown("MainUI/User/Name");
    EXPECT_EQ(TextOf("MainUI/User/Name"), kFlagged);
}

}  // namespace
}  // namespace Yoln::Testing
