#include "meta/chat/ChatHub.h"
#include "net/socket/SfsEvents.h"
#include "support/game/MatchTest.h"

namespace Yoln::Testing {
namespace {

using ::testing::ElementsAre;
using ChatHubTest = MatchTest;

TEST_F(ChatHubTest, AFloodKeepsOnlyTheNewestOfItsChannelAndPushesNoOtherOut) {
    constexpr int kFlood = ChatHub::kKeptPerChannel + 50;
    const auto say = [](Event<Sfs::Object> channel, const std::string& text) {
        Dispatch(channel, Sfs::Object{{"0", "stranger"}, {"1", text}, {"sender_nickName", "Flood"}});
    };
    JoinBattleScene();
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
    ASSERT_EQ(world.size(), ChatHub::kKeptPerChannel);
    EXPECT_EQ(world.front(), std::to_string(kFlood - ChatHub::kKeptPerChannel));
    EXPECT_EQ(world.back(), std::to_string(kFlood - 1));
}

}  // namespace
}  // namespace Yoln::Testing
