/*
 * Walks through the help, settings, privacy, player group, real-name and scope pages, mostly by
 * tapping as a player would and reading the texts back. Some dialogs are opened straight through
 * ContextMgr, where the test needs a callback or a case that the menus do not offer. Most tests
 * end by closing the page and going on to a team room or a match, so that a dialog left in the way
 * would show. The last test measures where a toast lands against the controls of several dialogs.
 */
#include <fstream>

#include "core/sound/SoundManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "meta/rewards/UIGetItemContext.h"
#include "meta/settings/UIAgeVerifiedView.h"
#include "meta/settings/UIOpenScopeSettingView.h"
#include "meta/settings/UIShowFileView.h"
#include "support/game/Journey.h"
#include "ui/screens/ContextMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class InfoPages : public Journey {
protected:
    // Gives the page 0.6 seconds to finish moving or fading, so that the picture shows its final
    // state.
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
    // Find rather than IsShown: the guide's blocks have to be gone from the tree, not just hidden.
    // Returning to the guide then has to build the same text again.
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
    // Outside a match there is nothing to quit; the match test below expects the reverse, Quit
    // shown and Privacy not.
    EXPECT_FALSE(IsShown("UISettingView/Quit"));

    Restart();
    GoHome();
    // Checked on the manager before the page is opened, so the setting must have been applied at
    // launch and not by the settings page.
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
    // The sheet may be up while its text is still loading, so both conditions are needed before
    // the content is read.
    Await([] { return IsShown("UIShowFileView/Sheet") && !IsShown("UIShowFileView/Loading"); });
    EXPECT_THAT(TextOf("UIShowFileView/Content"), HasSubstr("我们保存哪些信息"));
    ShotAtRest("privacy");
    Tap("UIShowFileView/Back");

    Tap("UISettingView/Group");
    Tap("UIShowQQGroupView/Picture");
    AwaitShown("UIShowQQGroupView/Saved");
    ShotAtRest("player_group");
    // Read in binary mode, since the decoder needs the picture's bytes unchanged. The file name
    // does not matter: the first entry of the album is taken.
    std::ifstream saved(std::filesystem::directory_iterator(options.dataDir / "album")->path(), std::ios::binary);
    EXPECT_TRUE(Picture::Decode(std::string(std::istreambuf_iterator(saved), {})));
    Tap("UIShowQQGroupView/Close");

    // Even a file that does not exist has to bring up the sheet and end the loading, or the wait
    // below would fail.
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
    // The callback holds a reference to this local, so it must not be called after the test body
    // has ended.
    bool confirmed = false;
    ContextMgr::Instance().Open<UIAgeVerifiedContext>(UiType::UIAgeVerifiedView, [&] { confirmed = true; });
    Type("UIAgeVerifiedView/Name", "张三");
    Type("UIAgeVerifiedView/Number", "1234");
    ShotAtRest("real_name");
    Tap("UIAgeVerifiedView/Confirm");
    AwaitShown("Toptip");
    EXPECT_THAT(TextOf("Toptip"), StartsWith("请详细阅读"));

    auto& form = Find("UIAgeVerifiedView")->Get<UIAgeVerifiedView>();
    // The answers are handed to the form directly, without a request. After "2" the name field
    // shows its placeholder 真实姓名 in place of 张三. Code "0" does not confirm by itself: the flag
    // turns true only when "identity" comes with it.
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

TEST_F(InfoPages, AToastKeepsClearOfTheDialogInFront) {
    // Shows a long toast over the dialog, and takes a picture once it has faded in.
    const auto toastOver = [this](std::string_view dialog) {
        ToptipManager::AddMessage("请详细阅读用户协议和隐私政策并同意该协议政策。");
        Wait(0.6);
        Shot(fmt::format("toast_over_{}", dialog));
        // Its panel, or the whole popup where it has none; the blocker behind it is no control.
        const Ref<Node> panel = Find(fmt::format("{}/Panel", dialog));
        const Ref<Node> controls = panel ? panel : Find(dialog);
        // A failed ASSERT returns from this lambda only; the test itself goes on with its next
        // step.
        ASSERT_TRUE(controls);
        EXPECT_TRUE(IsShown("Toptip"));
        const Canvas& canvas = *controls->FindInParents<Canvas>();
        // Its controls and texts, the title on its ribbon included.
        std::vector<Ref<Node>> parts{controls};
        // The vector grows while it is walked, parents before children. An index and a fresh
        // size() each round keep this valid, where push_back could invalidate iterators.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Node& part = *parts[i];
            // Skips whatever lies below the blocker too, since its children are never added.
            if (part.name == "Blocker") continue;
            // Plain containers are not measured, though their children are still visited; the
            // panel itself always counts.
            if (part.TryGet<Text>() || part.TryGet<PointerHandler>() || &part == &*controls) {
                EXPECT_FALSE(ToptipManager::Covers(canvas.ScreenRect(part))) << dialog << " " << part.name;
            }
            for (const Ref<Node>& child : part.Children()) {
                if (child->IsActive()) parts.push_back(child);
            }
        }
    };
    GoHome();
    Tap("HomeUI/Settings");
    AwaitShown("UISettingView/Music/Switch");
    toastOver("UISettingView");
    // A tap finds the control uncovered.
    Tap("UISettingView/Music/Switch");
    TapAt({5, 300});
    Await([] { return !Find("UISettingView"); });

    ContextMgr::Instance().Open<UIOpenScopeSettingContext>("scope.album", "保存图片需要相册权限", nullptr);
    AwaitShown("UIOpenScopeSettingView/Confirm");
    toastOver("UIOpenScopeSettingView");
    Tap("UIOpenScopeSettingView/Confirm");
    Await([] { return !Find("UIOpenScopeSettingView"); });
    // Once the dialog has gone, the toast is back where toasts show.
    const Vec2 home = Find("Toptip")->AnchoredPosition();
    ToptipManager::HideAll();
    ToptipManager::AddMessage("请详细阅读用户协议和隐私政策并同意该协议政策。");
    Wait(0.6);
    EXPECT_EQ(Find("Toptip")->AnchoredPosition(), home);
    // Clears the toast so that the next dialog is measured against its own.
    ToptipManager::HideAll();

    ContextMgr::Instance().Open<UIGetItemContext>(ItemVO{"I3", 500}, GetItemFromType::Mall_500);
    AwaitShown("UIGetItemView/Take");
    Wait(1);
    toastOver("UIGetItemView");
    Tap("UIGetItemView/Take");
    Await([] { return !Find("UIGetItemView"); });

    EnterMatch();
    Tap("Top/Menu");
    AwaitShown("UISettingInBattleView/Quit");
    toastOver("UISettingInBattleView");
    TapAt({5, 5});
    Await([] { return !Find("UISettingInBattleView"); });
}

}  // namespace
}  // namespace Yoln::Testing
