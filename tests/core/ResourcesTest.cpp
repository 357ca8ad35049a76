/*
 * Checks the use counts of archives, language tables, and the loading of sprites, fonts and
 * portraits. The archive tests run over an overlay of the assets directory, where single files can
 * be removed, corrupted or rewritten. Loads answer through callbacks, mostly after some frames, so
 * tests step or wait before they look.
 */
#include "core/config/ConfigMgr.h"
#include "core/config/ProtoBufUtil.h"
#include "core/config/records/Hero.h"
#include "core/localize/LanguageInfo.h"
#include "core/localize/UIText.h"
#include "core/localize/i18n.h"
#include "core/media/FontMgr.h"
#include "core/media/SpriteLoader.h"
#include "core/media/VideoMgr.h"
#include "core/resources/AAssetCache.h"
#include "core/resources/ResourceMgr.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "support/game/AssetOverlay.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

class Resources : public GameTest {
protected:
    // The overlay member is built from the real assets directory before this body runs; then the
    // options are pointed at the overlay. The game must start after that to read from it.
    Resources() { options.assetsDir = assets.Path(); }

    /// -1 when the archive is not loaded.
    static int Uses(std::string_view archive) {
        // A count of 0 differs from -1: the archive is still listed, though without a use.
        const AAssetBundle* bundle = AAssetCache::GetBundleCache(Assets::FileNameOf(archive));
        return bundle ? bundle->RetainCount() : -1;
    }

    /// Starts that many loads of the word list at once, and counts those that got it.
    int LoadWords(int loads) {
        int answered = 0;
        int found = 0;
        for (int i = 0; i < loads; ++i) {
            ResourceMgr::Instance().Load<TextAsset>("Text/black", "black", [&](const auto& asset) {
                ++answered;
                found += asset != nullptr;
            });
        }
        // The callbacks write to locals of this method, so it waits until each load has answered,
        // with or without an asset.
        EXPECT_TRUE(WaitUntil([&] { return answered == loads; }));
        return found;
    }

    AssetOverlay assets{options.assetsDir};
};

TEST_F(Resources, AnArchiveStaysUntilItsLastUseIsGivenBack) {
    ResourceMgr::Instance().Load<TextAsset>("Text/black", "black", {});
    Steps(5);
    ResourceMgr::Instance().Unload("Text/black");
    EXPECT_EQ(Uses("Text/black"), 0);
    // The two loads take one use each, so the first Unload below leaves 1 and the second drops the
    // archive.
    EXPECT_EQ(LoadWords(2), 2);
    ResourceMgr::Instance().Unload("Text/black");
    EXPECT_EQ(Uses("Text/black"), 1);
    ResourceMgr::Instance().Unload("Text/black");
    EXPECT_EQ(Uses("Text/black"), -1);
}

TEST_F(Resources, AWaitingLoadSurvivesTheOtherOneUnloading) {
    int found = 0;
    for (int i = 0; i < 2; ++i) {
        ResourceMgr::Instance().Load<TextAsset>("Text/black", "black", [&](const auto& asset) {
            found += asset != nullptr;
            // Each load gives its use back inside its own callback. The first to do so must not
            // pull the archive away from the second, which still has to find its asset.
            ResourceMgr::Instance().Unload("Text/black");
        });
    }
    Steps(5);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(Uses("Text/black"), -1);
}

// The scene is loaded twice, yet its logo is held once: one Unload leaves that use at 1 and the
// next drops it. The UI atlas stays because it has other users.
TEST_F(Resources, AnArchiveHoldsOneUseOfEachDependency) {
    for (int i = 0; i < 2; ++i) ResourceMgr::Instance().Load<Template>("Scenes/LoginScene", "LoginScene", [](auto) {});
    Steps(10);
    ResourceMgr::Instance().Unload("Scenes/LoginScene");
    EXPECT_EQ(Uses("Textures/Login/logo"), 1);
    ResourceMgr::Instance().Unload("Scenes/LoginScene");
    EXPECT_EQ(Uses("Textures/Login/logo"), -1);
    EXPECT_GT(Uses("Atlas/UI"), 0);
}

TEST_F(Resources, AMissingArchiveIsTriedAgainButACorruptOneStaysDead) {
    // The overlay holds links to the real files; the target is kept to put the link back later.
    const auto original = std::filesystem::read_symlink(assets.FileOf("Text/black"));
    assets.Remove("Text/black");
    EXPECT_EQ(LoadWords(2), 0);
    assets.Corrupt("Text/black");
    // The load after the missing file does read the new one, and the broken archive stays listed
    // without uses.
    EXPECT_EQ(LoadWords(1), 0);
    EXPECT_EQ(Uses("Text/black"), 0);
    assets.Remove("Text/black");
    std::filesystem::create_symlink(original, assets.FileOf("Text/black"));
    // The good file is back, but the dead entry still answers, so nothing is found.
    EXPECT_EQ(LoadWords(1), 0);
}

TEST_F(Resources, ALanguageTableRefreshesTextsUnlessItIsMalformed) {
    const auto switchTo = [&](const LanguageInfo& table) {
        i18n::Reset();
        // The archive is given back before its file is rewritten, so that the next SetLanguage
        // reads the new table and not the loaded one.
        ResourceMgr::Instance().Unload("Localized/CN");
        assets.WriteEntry("Localized/CN", "CN.bytes", *ProtoBufUtil::Serialize(table));
        i18n::SetLanguage(ELanguage::CN);
        Steps(5);
    };
    auto& text = Node::Create("Hidden").Add<UIText>();
    text.SetText("greeting", "authored");
    // An inactive text has to follow the language as well.
    text.Owner().SetActive(false);
    // A table is a list of keys and a list of values matched by position. This one repeats a key
    // and the next has two keys for one value; both are refused, and the authored text stays.
    switchTo({{"greeting", "greeting"}, {"a", "b"}});
    switchTo({{"greeting", "other"}, {"a"}});
    EXPECT_EQ(text.GetText(), "authored");
    switchTo({{"greeting"}, {"{name} {age}"}});
    EXPECT_EQ(text.GetText(), "{name} {age}");
    // A placeholder without an argument is left as written, and a key without an entry comes back
    // as itself.
    EXPECT_EQ(i18n::_("greeting", "", {{"name", "Ann"}}), "Ann {age}");
    EXPECT_EQ(i18n::_("absent"), "absent");
}

using Media = GameTest;

TEST_F(Media, SpritesAreSharedAndUnknownOnesAreNull) {
    std::vector<SpritePtr> answers;
    const auto keep = [&](SpritePtr sprite) { answers.push_back(sprite); };
    SpriteLoader::Instance().Load("Card", "", keep);
    SpriteLoader::Instance().Load("UI", "qm", keep);
    SpriteLoader::Instance().Load("UI", "no such sprite", keep);
    SpriteLoader::Instance().LoadSprite("Textures/None", "None", keep);
    // No frame has passed, so the four answers came inside the calls. An empty name gives the very
    // sprite that "qm" gives, and the unknown ones still answer, with null.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_THAT(answers, ::testing::ElementsAre(::testing::NotNull(), answers[0], nullptr, nullptr));
}

TEST_F(Media, TextsWaitForTheirFont) {
    auto& gone = Node::Create("Gone").Add<Text>();
    auto& waiting = Node::Create("Waiting").Add<Text>();
    FontMgr::Instance().SetFont_C(gone);
    FontMgr::Instance().SetFont_C(waiting);
    // A text destroyed while it waits must not stop the others from getting their font. The
    // manager switches itself off when it is done.
    DestroyImmediate(gone.Owner());
    ASSERT_TRUE(WaitUntil([] { return !FontMgr::Instance().IsEnabled(); }));
    EXPECT_EQ(waiting.GetFont()->name, "font_c");
}

TEST_F(Media, ARowShowsThePortraitThatItAskedForLast) {
    const auto heroes = ConfigMgr::Instance().GetAll<Hero>();
    const auto makeRow = []() -> VideoIconComponent& {
        return Node::Create("Row").Add<Image>().Owner().Add<VideoIconComponent>();
    };
    auto& still = makeRow();
    auto& moving = makeRow();
    auto& gone = makeRow();
    VideoMgr::Instance().LoadIcon(still, heroes[0]->Icon, false);
    Wait(0.5);

    int linked = 0;
    for (auto* row : {&still, &moving, &gone})
        VideoMgr::Instance().LoadIcon(*row, heroes[1]->Icon, true, [&] { ++linked; });
    // This later request overtakes the moving portrait of the same row. With the third row
    // destroyed, one link callback is left, that of moving.
    VideoMgr::Instance().LoadIcon(still, heroes[0]->Icon, false);
    DestroyImmediate(gone.Owner());
    Wait(0.5);
    EXPECT_EQ(linked, 1);
    EXPECT_EQ(still.Owner().Get<Image>().GetSprite()->name, heroes[0]->Icon + "0000");
    const SpritePtr frame = moving.Owner().Get<Image>().GetSprite();
    // The sprite has to change within a second, which shows that the portrait really plays.
    EXPECT_TRUE(WaitUntil([&] { return moving.Owner().Get<Image>().GetSprite() != frame; }, 1));
}

TEST_F(Media, TheTestScenesRun) {
    Scenes::Load("DevScene");
    // The scene reports its end as an error in the log, and may take up to a minute to get there.
    EXPECT_TRUE(WaitUntil([&] { return Logged(Log::Level::Error, "Finished."); }, 60));
    EXPECT_THAT(TextOf("DevCanvas"), ::testing::EndsWith("net:--"));
    Scenes::Load("SampleScene");
    Steps(3);
    EXPECT_EQ(TextOf("Speed"), "0.5");
    Scenes::Load("TestActorScene");
    Wait(5);
    Node& part = *Find("Body/Part");
    const Mat4 pose = part.LocalToWorld();
    // The pose is compared with an earlier one, since a stopped animation would also leave the
    // part in the scene.
    EXPECT_TRUE(WaitUntil([&] { return part.LocalToWorld() != pose; }, 1));
    Shot("test_actor");
}

}  // namespace
}  // namespace Yoln::Testing
