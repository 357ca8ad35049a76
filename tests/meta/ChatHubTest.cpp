/*
 * Feeds chat events into a battle scene and checks both the kept history and the strip of lines on
 * screen. The history has a limit for each channel, so a busy channel must not displace another.
 * The strip has to give way while a toast lies over it and come back afterwards, also when its
 * lines are reused in between.
 */
#include "meta/chat/ChatHub.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rects.h"
#include "net/socket/SfsEvents.h"
#include "support/game/MatchTest.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;
using ChatHubTest = MatchTest;

TEST_F(ChatHubTest, AFloodKeepsOnlyTheNewestOfItsChannelAndPushesNoOtherOut) {
    // Fifty more than a channel keeps, so the messages "0" to "49" must go and "50" becomes the
    // oldest one left.
    constexpr int kFlood = ChatHub::kKeptPerChannel + 50;
    const auto say = [](Event<Sfs::Object> channel, const std::string& text) {
        Dispatch(channel, Sfs::Object{{"0", "stranger"}, {"1", text}, {"sender_nickName", "Flood"}});
    };
    JoinBattleScene();
    // The two room messages enclose the flood. With one limit shared by all channels, "before"
    // would be pushed out.
    say(SfsEvents::PublicChat, "before");
    for (int i = 0; i < kFlood; ++i) say(SfsEvents::WorldChat, std::to_string(i));
    say(SfsEvents::PublicChat, "after");
    Step();

    std::vector<std::string> room;
    std::vector<std::string> world;
    for (const UIChatVOPtr& chat : ChatHub::Instance->GetChanneledChatList()) {
        (chat->Channel == ChatChannel::World ? world : room).push_back(chat->Msg);
    }
    EXPECT_THAT(room, ElementsAre("before", "after"));
    // An assertion that stops the test, because front and back may not be called on an empty
    // vector.
    ASSERT_EQ(world.size(), ChatHub::kKeptPerChannel);
    EXPECT_EQ(world.front(), std::to_string(kFlood - ChatHub::kKeptPerChannel));
    EXPECT_EQ(world.back(), std::to_string(kFlood - 1));
}

struct ChatUnderAToast {
    int width;
    int height;
    bool editing;
};

/// With the store open, on a screen of that size, and with the strip's input open or not.
class ChatUnderAToastTest : public MatchTest, public ::testing::WithParamInterface<ChatUnderAToast> {
protected:
    // The constructor runs before SetUp, so the screen size is already in the options by then.
    ChatUnderAToastTest() {
        options.width = GetParam().width;
        options.height = GetParam().height;
    }
};

TEST_P(ChatUnderAToastTest, LeavesNoLineOfTheStripInViewUnderTheToastAndShowsThemAgainAfterIt) {
    constexpr int kLines = 3;
    constexpr double kToastSeconds = 5;
    const auto [width, height, editing] = GetParam();
    // What is seen of each line: its ground and its words.
    const auto shownLines = [] {
        const auto lines = FindAll("MainUI/Chat/Line/Body");
        return std::ranges::count_if(lines, [](const Ref<Node>& line) { return IsShown(*line); });
    };
    JoinBattleScene();
    Instantiate(*Assets::Load<Template>("Prefabs/UI/Helper/ToptipManager"));
    Tap("StoreTab");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIStoreView/Refresh"); }));
    for (int seat = 1; seat <= kLines; ++seat) {
        Dispatch(SfsEvents::PublicChat, Object{{"0", UserId(seat)}, {"1", "朋友快准备～"}});
    }
    // All lines must be visible first; otherwise a line that never appeared would count as one
    // that made way for the toast.
    ASSERT_TRUE(WaitUntil([&] { return shownLines() == kLines; }));
    if (editing) Tap("MainUI/Chat/Line");

    ToptipManager::AddMessage("新回合卡牌已刷新 获得金币+300");
    Wait(0.6);
    Shot(fmt::format("chat-under-a-toast-{}x{}{}", width, height, editing ? "-editing" : ""));
    // Throws if no part of the toast is visible, so the overlap checks below cannot pass for lack
    // of a toast.
    const Rect toast = ShownPart(*Find("ToptipManager/Toptip")).value();
    for (const Ref<Node>& line : FindAll("MainUI/Chat/Line/Body")) {
        const auto shown = ShownPart(*line);
        // A line may stay partly in view as long as that part lies outside the toast. A line with
        // no visible part passes as well.
        EXPECT_FALSE(shown && Overlap(toast, *shown)) << "the toast covers " << TextOf(*line);
    }
    Wait(kToastSeconds);
    EXPECT_FALSE(IsShown("ToptipManager/Toptip"));
    // Coming back is part of the rule: the same three lines must be visible once the toast has
    // gone.
    EXPECT_EQ(shownLines(), kLines);
}

TEST_F(ChatHubTest, AChatLineThatWentBackUnderAToastIsSeenAtOnceWhenItIsUsedAgain) {
    constexpr int kLines = 3;
    constexpr double kToastSeconds = 5;
    // Sends one message for each line and runs a single frame, so a check right after it sees the
    // lines before a fade could finish.
    const auto chat = [&] {
        for (int seat = 1; seat <= kLines; ++seat) {
            Dispatch(SfsEvents::PublicChat, Object{{"0", UserId(seat)}, {"1", "朋友快准备～"}});
        }
        Steps(1);
    };
    const auto seen = [] {
        const auto bodies = FindAll("MainUI/Chat/Line/Body");
        // Only full opacity counts; a line halfway through a fade, at 0.5, is not yet seen.
        return std::ranges::count_if(bodies,
                                     [](const Ref<Node>& body) { return body->Get<CanvasGroup>().Alpha() == 1; });
    };
    JoinBattleScene();
    Instantiate(*Assets::Load<Template>("Prefabs/UI/Helper/ToptipManager"));
    Tap("StoreTab");
    ASSERT_TRUE(WaitUntil([] { return IsShown("UIStoreView/Refresh"); }));
    chat();
    Tap("MainUI/Chat/Line");
    ToptipManager::AddMessage("新回合卡牌已刷新 获得金币+300");
    Wait(0.6);
    // Makes sure that the case under test has come about, with at least one line faded when the
    // next messages arrive.
    ASSERT_LT(seen(), kLines) << "no line went under the toast";

    // These messages arrive while the toast is still up; the round after the wait then reuses
    // lines that had gone back.
    chat();
    Wait(kToastSeconds);
    chat();
    EXPECT_EQ(seen(), kLines);
}

// Each of the three screen sizes runs with the input closed and open.
INSTANTIATE_TEST_SUITE_P(Screens, ChatUnderAToastTest,
                         ::testing::Values(ChatUnderAToast{1080, 2300, false}, ChatUnderAToast{1080, 2300, true},
                                           ChatUnderAToast{1080, 1920, false}, ChatUnderAToast{1080, 1920, true},
                                           ChatUnderAToast{1280, 800, false}, ChatUnderAToast{1280, 800, true}));

}  // namespace
}  // namespace Yoln::Testing
