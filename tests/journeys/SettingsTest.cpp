#include <fstream>

#include "core/sound/SoundManager.h"
#include "engine/render/Texture.h"
#include "meta/settings/UIAgeVerifiedView.h"
#include "meta/settings/UIOpenScopeSettingView.h"
#include "meta/settings/UIShowFileView.h"
#include "support/game/Journey.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class InfoPages : public Journey {
protected:
    void ShotAtRest(std::string_view name) {
        Wait(0.6);
        Shot(name);
    }
};

TEST_F(InfoPages, HelpHasAGuideAndQuestions) {
    GoHome();
    Tap("HomeUI/Help");
    AwaitShown("UIFAQView/Block");
    ShotAtRest("help_guide");
    const std::string guide = TextOf("UIFAQView/Content");
    EXPECT_THAT(guide, StartsWith("对局入门 一局怎么打"));
    EXPECT_THAT(TextOf("UIFAQView/Text1"), StartsWith("基础收入：每回合都有。 利息"));

    Tap("UIFAQView/Questions");
    AwaitShown("UIFAQView/Pair/A");
    ShotAtRest("help_questions");
    EXPECT_FALSE(Find("UIFAQView/Block"));
    Tap("UIFAQView/Guide");
    AwaitShown("UIFAQView/Block");
    EXPECT_EQ(TextOf("UIFAQView/Content"), guide);

    SwipeFromLeftEdge();
    Await([] { return !Find("UIFAQView"); });
    EnterTeamRoom();
}

TEST_F(InfoPages, MusicStaysOffAfterARestart) {
    GoHome();
    Tap("HomeUI/Settings");
    Tap("UISettingView/Music/Switch");
    ShotAtRest("settings");
    EXPECT_FALSE(IsShown("UISettingView/Quit"));

    Restart();
    GoHome();
    EXPECT_FALSE(SoundManager::Instance().MusicEnabled());
    Tap("HomeUI/Settings");
    AwaitShown("UISettingView/Music/Off");
    EXPECT_TRUE(IsShown("UISettingView/Effects/On"));
    TapAt({5, 300});
    Await([] { return !Find("UISettingView"); });
}

TEST_F(InfoPages, ThePrivacyPolicyIsReadAndTheGroupPictureSaved) {
    GoHome();
    Tap("HomeUI/Settings");
    Tap("UISettingView/Privacy");
    Await([] { return IsShown("UIShowFileView/Sheet") && !IsShown("UIShowFileView/Loading"); });
    EXPECT_THAT(TextOf("UIShowFileView/Content"), HasSubstr("我们保存哪些信息"));
    ShotAtRest("privacy");
    Tap("UIShowFileView/Back");

    Tap("UISettingView/Group");
    Tap("UIShowQQGroupView/Picture");
    AwaitShown("UIShowQQGroupView/Saved");
    ShotAtRest("player_group");
    std::ifstream saved(std::filesystem::directory_iterator(options.dataDir / "album")->path(), std::ios::binary);
    EXPECT_TRUE(Picture::Decode(std::string(std::istreambuf_iterator(saved), {})));
    Tap("UIShowQQGroupView/Close");

    ContextMgr::Instance().Open<UIShowFileContext>("", "missing.txt");
    Await([] { return IsShown("UIShowFileView/Sheet") && !IsShown("UIShowFileView/Loading"); });
    EXPECT_EQ(TextOf("UIShowFileView/Content"), "");
}

TEST_F(InfoPages, InAMatchTheSettingsOfferTheWayOut) {
    GoHome();
    EnterMatch();
    Tap("MainUI/Top/Exit");
    AwaitShown("UISettingView/Quit");
    ShotAtRest("settings_in_match");
    EXPECT_FALSE(IsShown("UISettingView/Privacy"));
    Tap("UISettingView/Quit");
    Tap("UIConfirmView/Confirm");
    AwaitShown("UIBattleResultView");
    Tap("UIBattleResultView/Continue");
}

TEST_F(InfoPages, TheRealNameFormChecksItsFieldsAndTheScopePromptStepsBack) {
    GoHome();
    bool confirmed = false;
    ContextMgr::Instance().Open<UIAgeVerifiedContext>(UiType::UIAgeVerifiedView, [&] { confirmed = true; });
    Type("UIAgeVerifiedView/Name", "张三");
    Type("UIAgeVerifiedView/Number", "1234");
    ShotAtRest("real_name");
    Tap("UIAgeVerifiedView/Confirm");
    AwaitShown("Toptip");
    EXPECT_THAT(TextOf("Toptip"), StartsWith("请详细阅读"));

    auto& form = Find("UIAgeVerifiedView")->Get<UIAgeVerifiedView>();
    form.ParseResponse("2", "");
    EXPECT_EQ(TextOf("UIAgeVerifiedView/Name"), "真实姓名");
    form.ParseResponse("0", "");
    EXPECT_FALSE(confirmed);
    form.ParseResponse("0", "identity");
    EXPECT_TRUE(confirmed);

    ContextMgr::Instance().Open<UIOpenScopeSettingContext>("scope.album", "保存图片需要相册权限", nullptr);
    ShotAtRest("scope_prompt");
    Tap("UIOpenScopeSettingView/Confirm");
    EnterTeamRoom();
}

}  // namespace
}  // namespace Yoln::Testing
