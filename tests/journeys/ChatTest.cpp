/*
 * Exercises the chat strip, the chat window and the recruitment toasts, with messages typed by the
 * player, sent by lobby bots, or dispatched directly as socket events when their fields must be
 * malformed. Messages pass through the chat hub, so the tests compare what the hub keeps with what
 * the strip and the window show. Most cases start in a team room, and the last one moves the strip
 * into a match. Waiting for the hub's count before looking at rows keeps the checks from running
 * ahead of delivery.
 */
#include "core/events/EventMgr.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "home/page/UIHomeBattleView.h"
#include "meta/chat/ChatHub.h"
#include "meta/chat/ChatMessageItem.h"
#include "net/login/LoginMgr.h"
#include "net/socket/SfsEvents.h"
#include "servers/lobby/LobbyServer.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::EndsWith;
using ::testing::StartsWith;

// Received and Lines are separate on purpose: a muted strip shows 0 lines while the hub goes on
// collecting, and the strip shows fewer lines than the hub keeps once there are many.
class Chat : public Journey {
protected:
    Servers::LobbyBots& Bots() { return servers.Running().Lobby().Hall().Bots(); }
    static std::size_t Received() { return ChatHub::Instance->GetChanneledChatList().size(); }
    static std::size_t Lines() { return FindAll("Chat/Line").size(); }

    void GoToTheTeamRoom() {
        GoHome();
        EnterTeamRoom();
    }

    void AwaitText(const std::string& path, const std::string& text) {
        // The nodes are looked up anew on each poll, so a row that is created during the wait is
        // found too.
        Await([&] {
            return std::ranges::any_of(FindAll(path),
                                       [&](Ref<Node> node) { return TextOf(*node).find(text) != text.npos; });
        });
    }
};

TEST_F(Chat, BothChannelsAQuickPhraseAndTheWindow) {
    GoToTheTeamRoom();
    Tap("Chat/Open");
    Type("Chat/Input/Field", "大家好", true);
    AwaitText("Chat/Line", "【房间】 我： 大家好");

    Tap("Chat/Line");
    Tap("Chat/Channel");
    Wait(0.5);
    Shot("chat_channels");
    auto& field = Find("Chat/Input")->Get<InputField>();
    // The field has to hold the focus before the list is tapped, or the check below would prove
    // nothing about keeping it.
    field.Focus();
    // Entry 1 of the channel list is the world channel: the phrase sent next is labelled 【世界】,
    // where the first message was labelled 【房间】.
    Tap("UIChatQuikView/Entry[1]");
    Wait(0.4);
    EXPECT_TRUE(field.IsFocused()) << "choosing from the list keeps the keyboard";
    Tap("Chat/Phrases");
    Wait(0.5);
    Shot("chat_phrases");
    Tap("UIChatQuikView/Entry[1]");
    AwaitText("Chat/Line", "【世界】 我： 房主开始游戏吧！");

    Bots().Chat("有没有人一起冲段位？我玩冰冻流，差一个前排，速来速来，马上就开！");
    // Three messages: the typed greeting, the quick phrase and the bot's line.
    Await([] { return Received() == 3; });
    Tap("Chat/Line");
    Shot("chat_lobby");
    Tap("Chat/Window");
    // The markup is typed as plain text and must come back with its tags intact.
    Type("UIChatView/Input", "<size=99>来了</size>");
    Tap("UIChatView/Send");
    AwaitText("UIChatView/MyChatItem", "<size=99>来了</size>");
    Bots().Recruit(userId);
    AwaitShown("UIChatView/InviteItem/Join");
    Wait(0.6);
    Shot("chat_window");
    // The greeting, the phrase and the line typed in the window are the player's own; the bot's
    // messages must not be counted among them.
    EXPECT_EQ(FindAll("UIChatView/MyChatItem").size(), 3U);
    EXPECT_FALSE(IsShown("Chat/Recruit"));

    Tap("UIChatView/InviteItem/Join");
    Tap("UIConfirmView/Confirm");
    AwaitShown("UIHomeBattleView/Ready");
    // Joining another team closes the window and empties the strip, but the button that opens the
    // chat stays.
    EXPECT_FALSE(Find("UIChatView"));
    Await([] { return Lines() == 0; });
    EXPECT_TRUE(IsShown("Chat/Open"));
}

TEST_F(Chat, MutingKeepsMessagesButShowsNone) {
    GoToTheTeamRoom();
    for (int i = 0; i < 13; ++i) Bots().Chat("第" + std::to_string(i) + "句");
    Await([] { return Received() == 13; });
    // The strip holds at most 12 lines, so the first of the 13 messages has dropped out, though
    // the hub still has it.
    EXPECT_EQ(Lines(), 12U);
    Tap("Chat/Line");
    Tap("Chat/Mute");
    Bots().Chat("听不见");
    Bots().Recruit(userId);
    // The recruitment counts as a message as well: 13 + 1 + 1 = 15.
    Await([] { return Received() == 15; });
    EXPECT_EQ(Lines(), 0U);
    EXPECT_FALSE(Find("ToptipInvite"));

    Tap("Chat/Unmute");
    Bots().Chat("听见了");
    AwaitText("Chat/Line", "听见了");
    // Unmuting does not bring back earlier lines; only the message that came afterwards is shown.
    EXPECT_EQ(Lines(), 1U);
}

/// The check of a text refused, failed, garbled or mistyped.
class ChatCheckFaults : public Chat, public ::testing::WithParamInterface<Servers::Fault> {};

TEST_P(ChatCheckFaults, SendOnlyATextThatPassesTheCheck) {
    GoToTheTeamRoom();
    // A tab, a line feed and a wide space make an empty message. It must not reach the check,
    // which is why the request count below is 1 and not 2.
    ChatHub::Instance->SendChat("\t\n　");
    servers.SpoilNext("secCheck", GetParam());
    Tap("Chat/Open");
    Type("Chat/Input/Field", "你好", true);
    // Whatever the fault, the player gets the same notice and nothing is sent, so a check that
    // fails counts as a text that does not pass.
    AwaitText("Toptip", "敏感词");
    EXPECT_EQ(servers.RequestCount("secCheck"), 1);
    EXPECT_EQ(Received(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Replies, ChatCheckFaults, ::testing::ValuesIn(Servers::Faults::kAll),
                         [](const auto& test) { return Servers::NameOf(test.param); });

TEST_F(Chat, ARecruitmentPostBringsABotAndHasACooldown) {
    // Here a bot has to answer the post by itself, which the other tests do not ask for.
    servers.Options().sociableBots = true;
    GoToTheTeamRoom();
    Tap("Chat/Recruit");
    AwaitText("ToptipInvite", StoredAccount().nick + " 邀请组队 参与1/");
    Wait(3);
    Tap("Chat/Recruit");
    // Three seconds have passed since the first post and seven remain, which makes a cooldown of
    // ten.
    AwaitText("Toptip", "点击过快，还有[7]秒方可招募");
    Await([] { return UIHomeBattleView::GetMemberSize() == 2; });
}

TEST_F(Chat, ABotsTeamIsJoinedFromItsToast) {
    GoToTheTeamRoom();
    Bots().Recruit(userId);
    Tap("ToptipInvite/Dismiss");
    EXPECT_FALSE(Find("ToptipInvite"));

    // The second recruitment returns the bot's id, which must become the leader of the team that
    // the player joins.
    const std::string leader = Bots().Recruit(userId);
    Wait(1);
    Shot("chat_recruitment");
    Tap("ToptipInvite/Join");
    Tap("UIConfirmView/Confirm");
    AwaitShown("UIHomeBattleView/Ready");
    EXPECT_EQ(LoginMgr::Instance().Team->UserId, leader);
    EXPECT_EQ(UIHomeBattleView::GetMemberSize(), 2);
}

TEST_F(Chat, AStrangerCannotForgeASenderOrBreakALine) {
    GoToTheTeamRoom();
    // Puts the same stranger's details on each message, whatever sender the message itself claims
    // in its field "0".
    const auto fromStranger = [](Sfs::Object message) {
        message.Put("sender_id", "stranger")
            .Put("sender_nickName", "<color=#FF0000>甲")
            .Put("sender_avatar", "http:nowhere");
        Dispatch(SfsEvents::WorldChat, message);
    };
    // Of these three messages only the last may arrive. The first has no text, the second carries
    // a broken "t" field, and the third claims the player's own id but must appear under the
    // stranger's name.
    fromStranger({{"0", "stranger"}});
    fromStranger({{"0", "stranger"}, {"1", "hello"}, {"t", "[1"}});
    fromStranger({{"0", userId}, {"1", "a\nb" + std::string(5000, 'c')}});
    AwaitShown("Chat/Line");
    EXPECT_EQ(Received(), 1U);
    // The line feed has become a space, and the colour tag in the name is still there as text.
    EXPECT_THAT(TextOf("Chat/Line"), StartsWith("【世界】 <color=#FF0000>甲： a bccc"));
    EXPECT_EQ(Find("Chat/Line")->Size().x, 800);
    Tap("Chat/Line");
    Tap("Chat/Window");
    AwaitShown("UIChatView/ChatItem");
    // The 5000 letters must not stretch the row over the window.
    EXPECT_LT(Find("UIChatView/ChatItem")->Size().y, 400);
}

TEST_F(Chat, FlagsFromAnotherPlayerShowInTheStripAndTheWindow) {
    GoToTheTeamRoom();
    Tap("Chat/Open");
    Type("Chat/Input/Field", "🇨🇳");
    // An injected key takes effect in the next step, so each one is followed by Step before
    // anything is checked.
    Input::InjectKey(Key::Backspace);
    Step();
    EXPECT_EQ(Find("Chat/Input")->Get<InputField>().GetText(), "") << "one backspace takes the whole flag";
    Input::InjectKey(Key::Escape);
    Step();

    ASSERT_TRUE(Bots().JoinTeamOf(userId));
    Await([] { return UIHomeBattleView::GetMemberSize() == 2; });
    Bots().Chat("我爱🇨🇳");
    AwaitText("Chat/Line", "我爱🇨🇳");
    Bots().TeamChat(userId, "🇨🇳🇯🇵 走起👍🏽 👨‍👩‍👧‍👦");
    AwaitText("Chat/Line", "🇨🇳🇯🇵 走起👍🏽 👨‍👩‍👧‍👦");
    Tap("Chat/Line");
    Tap("Chat/Window");
    AwaitShown("UIChatView/ChatItem");
    Wait(0.6);
    Shot("chat_flags");
    AwaitText("UIChatView/ChatItem", "我爱🇨🇳");
    AwaitText("UIChatView/ChatItem", "🇨🇳🇯🇵 走起👍🏽");

    // A line that is too long loses the flag that the cut would halve.
    Bots().Chat(std::string(119, 'a') + "🇨🇳");
    Await([] { return Received() == 3; });
    // The flag is two code points, so the message has 121. A cut at 120 would leave half a flag,
    // and the whole flag goes instead, leaving the 119 letters.
    EXPECT_EQ(ChatHub::Instance->GetChanneledChatList().back()->Msg, std::string(119, 'a'));
}

TEST_F(Chat, ALineLongerThanEighteenCharactersWrapsInTheWindow) {
    GoToTheTeamRoom();
    std::string flags;
    for (int i = 0; i < 10; ++i) flags += "🇨🇳";
    // Length is counted in characters as a reader sees them: 18 fit and 19 wrap. Each family is
    // seven code points joined into one character, so the last line has 21 code points but only
    // three characters.
    const std::pair<std::string, bool> kLines[] = {
        {"一二三四五六七八九十一二三四五六七八", false},
        {"一二三四五六七八九十一二三四五六七八九", true},
        // Twenty code points, and ten characters to the reader.
        {flags, false},
        {"👨‍👩‍👧‍👦👨‍👩‍👧‍👦👨‍👩‍👧‍👦", false},
    };
    for (const auto& [line, wraps] : kLines) Bots().Chat(line);
    Await([&] { return Received() == std::size(kLines); });
    Tap("Chat/Line");
    Tap("Chat/Window");
    Await([&] { return FindAll("UIChatView/ChatItem").size() == std::size(kLines); });
    const auto rows = FindAll("UIChatView/ChatItem");
    for (const auto& [line, wraps] : kLines) {
        // Rows are found by their text, so the order in which the window lists them does not
        // matter.
        const auto row = std::ranges::find_if(
            rows, [&](Ref<Node> node) { return node->Get<ChatMessageItem>().lbMessage->GetText() == line; });
        ASSERT_NE(row, rows.end()) << line;
        const Node& message = (*row)->Get<ChatMessageItem>().lbMessage->Owner();
        // The layout element is what limits the width, so it is enabled just for the lines that
        // wrap.
        EXPECT_EQ(message.Get<LayoutElement>().IsEnabled(), wraps) << line;
    }
}

TEST_F(Chat, EveryKindOfLineSeparatorFromAnotherPlayerLeavesOneLine) {
    GoToTheTeamRoom();
    const std::string kLines[] = {"上 下",  "上\n下",     "上\r\n下",   "上\v下",
                                  "上\f下", "上\u0085下", "上\u2028下", "上\u2029下"};
    for (const std::string& line : kLines) Bots().Chat(line);
    Await([&] { return Received() == std::size(kLines); });
    const auto heightsIn = [](const std::string& path) {
        std::vector<float> heights;
        for (const Ref<Node>& row : FindAll(path))
            heights.push_back(row->Get<ChatMessageItem>().lbMessage->PreferredHeight());
        return heights;
    };
    const std::vector<float> strip = heightsIn("Chat/Line");
    // Eight messages must give eight rows; the number stays below the strip's limit of 12, so none
    // drops out.
    ASSERT_EQ(strip.size(), std::size(kLines));
    // A separator that still broke the line would make its row taller than the first one.
    EXPECT_THAT(strip, Each(strip.front()));
    Tap("Chat/Line");
    Tap("Chat/Window");
    Await([&] { return FindAll("UIChatView/ChatItem").size() == std::size(kLines); });
    const std::vector<float> window = heightsIn("UIChatView/ChatItem");
    EXPECT_THAT(window, Each(window.front()));
}

TEST_F(Chat, AFloodWhileTheWindowIsOpenShowsOnlyWhatTheHubKeeps) {
    GoToTheTeamRoom();
    Tap("Chat/Open");
    Tap("Chat/Window");
    AwaitShown("UIChatView/Send");
    Wait(1);
    // Sends 50 more than the hub keeps, without a step in between, so the open window has to cope
    // with the whole flood at once.
    for (std::size_t i = 0; i < ChatHub::kKeptPerChannel + 50; ++i) {
        Dispatch(SfsEvents::WorldChat,
                 Sfs::Object{{"0", "stranger"}, {"1", std::to_string(i)}, {"sender_nickName", "Flood"}});
    }
    Wait(0.1);
    ASSERT_EQ(Received(), ChatHub::kKeptPerChannel);
    // Count is the length of the list's data, not the number of rows on the screen, and must
    // follow the hub when old messages are dropped.
    EXPECT_EQ(Find("UIChatView")->FindInChildren<RecyclingList>()->Count(), ChatHub::kKeptPerChannel);
}

TEST_F(Chat, InAMatchTheStripStaysAboveTheStore) {
    SignUp();
    // The lightest arena, on which the strip must still read.
    servers.ChangeAccount(userId, [](Servers::Account& account) { account.background = "shamo"; });
    GoHome();
    EnterMatch();
    AwaitShown("UIStoreView");
    Tap("MainUI/Chat/Open");
    Tap("MainUI/Chat/Phrases");
    Tap("UIChatQuikView/Entry[0]");
    AwaitShown("MainUI/Chat/Line");
    // The channel's name is left open; only the frame around it, the sender and the phrase are
    // fixed.
    EXPECT_THAT(TextOf("MainUI/Chat/Line"), AllOf(StartsWith("【"), EndsWith("】 我： 朋友快准备～")));
    Tap("MainUI/Chat/Line");
    Shot("chat_in_match");

    Tap("MainUI/StoreTab");
    Await([] { return Find("MainUI/Chat")->AnchoredPosition().y == 300; });
    Shot("chat_in_match_low");
}

}  // namespace
}  // namespace Yoln::Testing
