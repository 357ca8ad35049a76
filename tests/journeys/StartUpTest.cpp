/*
 * Plays the game from launch through login to home and match, with test servers answering and the
 * asset files open to damage, and checks both what the player sees and what the servers were
 * asked. A test first sets up its fault, account or option, then starts or restarts the step that
 * will meet it, taps through the pages and awaits their outcome. The order matters, since a fault
 * made after its content has been loaded would go unseen. Start-up and login failures are read
 * from one label on the login scene, later ones from a confirm dialog. Fixtures derived from the
 * first add parameters, so that one journey runs for several replies or archives.
 */
#include <fstream>
#include <map>

#include "battle/BattleSimulator.h"
#include "battle/actors/HeroComponent.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Hero.h"
#include "core/media/SpriteLoader.h"
#include "core/notices/BulletinMgr.h"
#include "core/scenes/SceneMgr.h"
#include "core/settings/GameConfig.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Host.h"
#include "engine/host/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "net/login/LoginMgr.h"
#include "net/socket/SfsMgr.h"
#include "support/game/Journey.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln::Testing {
namespace {

using ::testing::HasSubstr;

// Start-up faults and failed logins share this label, so a test has to read its text to know which
// of them it met.
constexpr const char* kFailure = "LoginScene/Failure";

class StartUp : public Journey {
protected:
    static bool MusicPlays() { return SoundManager::Instance().musicSource->IsPlaying(); }

    // Turns the callback into a plain return value. The callback writes to a local by reference,
    // so the method must stay here until it has run. The outer optional only says that an answer
    // came; the notices inside may still be empty, as they are once the server has stopped.
    BulletinMgr::Notices LoadNotices() {
        std::optional<BulletinMgr::Notices> answer;
        BulletinMgr::Instance().Load([&](const auto& notices) { answer.emplace(notices); });
        Await([&] { return answer.has_value(); });
        return *answer;
    }

    // A failed download answers with a null sprite, which still fills the optional. The wait
    // therefore ends on failure too, and the caller tells the two apart by testing the returned
    // pointer.
    SpritePtr Download(const std::string& uri) {
        std::optional<SpritePtr> answer;
        SpriteLoader::Instance().LoadByRequest(uri, [&](const std::string&, SpritePtr sprite) { answer = sprite; });
        Await([&] { return answer.has_value(); });
        return *answer;
    }
};

TEST_F(StartUp, TheBarStepsUpToTheLoginButton) {
    // The bar is looked up and used at once, so the engine has to take a step first for the
    // loading page to be there.
    Step();
    const Ref<Image> bar = Find("Loading/Bar/Fill")->Get<Image>();
    // The stops are awaited in this order, with up to a second for each, so a bar that jumped from
    // 0.1 to 0.5 would fail at 0.3. The button has to stay hidden even at 1.0; it may come only
    // after the full bar has been seen.
    for (const float stop : {0.1f, 0.3f, 0.5f, 1.0f}) {
        Await([&] { return std::abs(bar->FillAmount() - stop) < 1e-4; }, 1);
        EXPECT_FALSE(IsShown(kLoginButton));
        if (stop == 0.5f) Shot("loading");
    }
    AwaitShown(kLoginButton);
    EXPECT_EQ(TextOf(kLoginButton), "登 录");
    EXPECT_EQ(TextOf("Login/Version"), "ver: " + GameConfig::Instance().BuildTime);
    Wait(0.5);
    Shot("login");
}

TEST_F(StartUp, OnlyTheFirstRunIsReported) {
    // The first report has to arrive before the restart. Otherwise the count of 1 at the end could
    // come from the second run, and the test would prove nothing.
    Await([&] { return servers.RequestCount("statistics") == 1; });
    Restart();
    AwaitShown(kLoginButton);
    // Gives a second report the time to arrive, since an unchanged count means little straight
    // after the button appears.
    Wait(1);
    EXPECT_EQ(servers.RequestCount("statistics"), 1);
}

TEST_F(StartUp, ADoubleTapLogsInOnce) {
    SignUp();
    AwaitShown(kLoginButton);
    Wait(0.5);
    // The point is worked out once, before the first tap. Looking the button up again for the
    // second tap could fail if the first has already hidden it.
    const Vec2 button = Scenes::FindNamed("Canvas")->Get<Canvas>().ScreenRect(*Find(kLoginButton)).Center();
    TapAt(button);
    TapAt(button);
    Await([] { return Scenes::CurrentName() == "HomeScene"; });
    // The home scene may come before a second login request would, so the count below is read a
    // little later.
    Wait(1);
    DismissNotices();
    Await(MusicPlays);
    EXPECT_EQ(servers.RequestCount("login1"), 1);
    EXPECT_EQ(LoginMgr::Instance().UserId(), userId);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(StartUp, ALoginThatCannotBeSavedIsRefused) {
    // The engine is stopped while the data folder changes, so that the next start begins with the
    // new path. No folder can be made beneath a plain file, so nothing can be stored there. The
    // temporary stream closes at the end of its statement, which puts the file in place before the
    // engine starts.
    StopEngine();
    std::ofstream(dataDir.Path() / "plain") << "a file, where the data folder should be";
    options.dataDir = dataDir.Path() / "plain" / "data";
    StartEngine();
    AwaitShown(kLoginButton);
    Tap(kLoginButton);
    AwaitShown(kFailure);
    EXPECT_EQ(TextOf(kFailure), "无法在本机保存账号，请检查存储空间后重试");
    Wait(1);
    // Zero requests show that saving is tried before the server is asked, so no account is created
    // that the device could not remember.
    EXPECT_EQ(servers.RequestCount("login1"), 0);
    EXPECT_EQ(Scenes::CurrentName(), "LoginScene");

    // With the file gone the folder can be made, and the same button has to work without a
    // restart.
    std::filesystem::remove(dataDir.Path() / "plain");
    Tap(kLoginButton);
    Await([] { return Scenes::CurrentName() == "HomeScene"; });
}

TEST_F(StartUp, ANewAccountOverADamagedLoginIsToldBeforeItIsUsed) {
    SignUp();
    const std::string id = Host::DeviceId();
    const std::string lostAccount = userId;
    StopEngine();
    // The id is kept in two places, and both get the same run of f's, so neither copy is left to
    // restore the other from. The length stays the same and the JSON stays well formed. If a file
    // did not hold the id, find would return npos and replace would throw, which fails the test
    // instead of leaving the file undamaged.
    for (const char* file : {"device-id", "settings.json"}) {
        const std::filesystem::path path = dataDir.Path() / file;
        std::ifstream stream(path);
        std::string bytes(std::istreambuf_iterator<char>(stream), {});
        bytes.replace(bytes.find(id), id.size(), std::string(id.size(), 'f'));
        std::ofstream(path) << bytes;
    }
    // The files, with the login's copies in full; the other settings may change meanwhile.
    const auto onTheDisk = [&] {
        std::map<std::string, std::string> files;
        for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
            std::ifstream stream(file.path());
            const std::string bytes(std::istreambuf_iterator<char>(stream), {});
            // Parsing without exceptions gives a discarded value for a file that is not JSON, and
            // that is not an object. Such a file is entered with an empty string, so its name
            // still counts: a file added or removed makes the maps differ, while a change inside
            // it does not.
            const auto settings = nlohmann::json::parse(bytes, nullptr, false);
            files[file.path().filename()] = file.path().filename() == "device-id" ? bytes
                                            : settings.is_object()                ? settings.value("device_id", "")
                                                                                  : "";
        }
        return files;
    };
    // Taken while the engine is stopped, as are the later snapshots, so that no write is caught
    // halfway.
    const auto before = onTheDisk();
    // Until the player has taken the new account, each tap of the button tells of it again, also at a later launch.
    StartEngine();
    bool shot = false;
    for (const std::string_view answer : {"Cancel", "Cancel", "Confirm"}) {
        AwaitShown(kLoginButton);
        Tap(kLoginButton);
        AwaitShown("UIConfirmView");
        EXPECT_EQ(TextOf("UIConfirmView/Panel/Question/Title"),
                  "本机保存的登录信息无法读取，将使用新账号登录，损坏的文件已保留");
        Wait(0.5);
        // The exchange returns the old value, false in the first round and true afterwards, so one
        // picture is taken over the three rounds.
        if (!std::exchange(shot, true)) Shot("login_damaged");
        EXPECT_EQ(servers.RequestCount("login1"), 0);
        Tap("UIConfirmView/Panel/Buttons/" + std::string(answer));
        // The engine is stopped before the comparison, so that anything written on shutdown is
        // compared as well. The last answer, Confirm, skips this and lets the login go on.
        if (answer == "Cancel") {
            StopEngine();
            EXPECT_EQ(onTheDisk(), before) << "nothing is stored of the new account";
            StartEngine();
        }
    }
    // Taking the new account must not discard the old login: what could not be read is kept under
    // a second name, both as a file and as a setting.
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "device-id.damaged"));
    EXPECT_TRUE(Settings::HasKey("device_id.damaged"));
    Await([] { return Scenes::CurrentName() == "HomeScene"; });
    const std::string newAccount = LoginMgr::Instance().UserId();
    EXPECT_NE(newAccount, lostAccount);

    // Told once: the new account is this device's login from now on.
    Restart();
    AwaitShown(kLoginButton);
    Tap(kLoginButton);
    Await([] { return Scenes::CurrentName() == "HomeScene"; });
    EXPECT_EQ(LoginMgr::Instance().UserId(), newAccount);
}

/// The account login refused, failed, garbled or mistyped.
class LoginFaults : public StartUp, public ::testing::WithParamInterface<Servers::Fault> {};

TEST_P(LoginFaults, SayThatTheLoginFailedAndLetItBeTriedAgain) {
    // The fault is meant for one login request, so the second tap gets a proper reply and has to
    // lead home without a restart.
    servers.SpoilNext("login1", GetParam());
    AwaitShown(kLoginButton);
    Tap(kLoginButton);
    AwaitShown(kFailure);
    Wait(0.5);
    if (GetParam() == Servers::Fault::Refuse) Shot("login_failed");
    servers.Options().veterans = true;
    Tap(kLoginButton);
    Await([] { return Scenes::CurrentName() == "HomeScene"; });
}

// The last argument names each case after its fault. GoogleTest accepts only unique names of
// letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(Replies, LoginFaults, ::testing::ValuesIn(Servers::Faults::kAll),
                         [](const auto& test) { return Servers::NameOf(test.param); });

TEST_F(StartUp, ANewcomerJoinsTheLobbyWithoutTheHomeUi) {
    LogIn(Player::Newcomer);
    // There is no home page to wait for here, so the log line serves as the sign that the lobby
    // was joined.
    Await([&] { return Logged(Log::Level::Info, "JoinLobbyRoomFinished : success=true"); });
    EXPECT_FALSE(LoginMgr::Instance().Team->Code.empty());
    EXPECT_FALSE(Find("HomeUI"));
}

TEST_F(StartUp, ComingHomeAgainLeavesOneToastManager) {
    GoHome();
    SceneMgr::Instance().Switch2HomeScene();
    Wait(2);
    // The scene has been entered twice by now, so a manager or page that outlived the first entry
    // would make a count 2.
    EXPECT_EQ(Scenes::FindAll<ToptipManager>().size(), 1u);
    EXPECT_EQ(FindAll("HomeUI").size(), 1u);
    const Ref<Toptip> toast = ToptipManager::AddMessage("你好");
    Wait(0.5);
    // An assertion that ends the test, because the next line reaches through the reference.
    ASSERT_TRUE(toast);
    EXPECT_TRUE(IsShown(toast->Owner()));
    Tap("HomeUI/Settings");
    AwaitShown("UISettingView");
    EXPECT_EQ(FindAll("UISettingView").size(), 1u);
}

TEST_F(StartUp, TheNoticesAreShownAtTheFirstEntryOfALaunchOnly) {
    GoHome();
    // Back from another home page, and back from a match.
    Tap("HomeUI/Store");
    AwaitShown("UIMallView");
    Tap("HomeUI/Battle");
    AwaitShown("UIHomeBattleView/Battle");
    SceneMgr::Instance().Switch2HomeScene();
    Await([] { return Scenes::CurrentName() == "HomeScene" && IsShown("UIHomeBattleView/Battle"); });
    // WaitUntil reports a timeout instead of failing, so this line passes after the full five
    // seconds without the notices.
    EXPECT_FALSE(WaitUntil([] { return IsShown("UIBulletinView"); }, 5));
    EnterTeamRoom();

    // A restart counts as a new launch, so the notices are due again and are there to be
    // dismissed.
    Restart();
    LogIn();
    DismissNotices();
}

TEST_F(StartUp, MusicFollowsTheWindowAndTheStoredSwitch) {
    GoHome();
    Await(MusicPlays);
    // An effect is started so that both sources are playing when the pause comes. Without it the
    // check that the sound source is silent would hold by itself.
    SoundManager::Instance().PlaySound("box_open");
    Await([] { return SoundManager::Instance().soundSource->IsPlaying(); });
    NotifyPaused(true);
    EXPECT_FALSE(MusicPlays());
    EXPECT_FALSE(SoundManager::Instance().soundSource->IsPlaying());
    NotifyPaused(false);
    Await(MusicPlays);

    // Switched off before the restart, so the silence afterwards has to come from the stored
    // setting. Switching it on again must start the music at once, without entering home anew.
    SoundManager::Instance().SetMusicEnabled(false);
    Restart();
    GoHome();
    Wait(1);
    EXPECT_FALSE(MusicPlays());
    SoundManager::Instance().SetMusicEnabled(true);
    Await(MusicPlays);
}

TEST_F(StartUp, OnlyThePortraitOfAHeroAboveTwoStarsMoves) {
    SignUp();
    // Three heroes, all of which are offered.
    const std::map<std::string, int> levels = {{"h1", 3}, {"h6", 2}, {"h7", 4}};
    // Heroes outside the map drop to level 0 and must not be offered, since the lookup of the
    // level further down throws for an id that the map lacks.
    servers.ChangeAccount(userId, [&](Servers::Account& account) {
        for (auto& [id, collected] : account.heroes) collected.level = levels.contains(id) ? levels.at(id) : 0;
    });
    GoHome();
    EnterTeamRoom();
    FindMatch();
    const auto frames = [] {
        std::vector<std::string> names;
        for (const auto& video : FindAll("UIHomeBattleView/Heroes/Hero/Mask/Video")) {
            names.push_back(video->Get<Image>().GetSprite()->name);
        }
        return names;
    };
    Wait(1);
    // A portrait counts as moving when the name of its sprite differs between two samples taken
    // 0.4 seconds apart.
    const std::vector<std::string> before = frames();
    Wait(0.4);
    const std::vector<std::string> after = frames();
    ASSERT_EQ(before.size(), after.size());
    // Collects which kinds were met. Levels 3 and 4 give true and level 2 gives false, so a size
    // of 2 at the end proves that both a moving and a still portrait were compared. An empty list
    // would otherwise pass.
    std::set<bool> kinds;
    for (std::size_t item = 0; item < before.size(); ++item) {
        // The last four characters tell the frames of one portrait apart; what is left has to
        // equal the Icon of a hero row.
        const std::string icon = before[item].substr(0, before[item].size() - 4);
        const Hero* hero = ConfigMgr::Instance().Find<Hero>([&](const Hero& row) { return row.Icon == icon; });
        ASSERT_TRUE(hero) << before[item];
        const bool moves = levels.at(hero->id) > 2;
        EXPECT_EQ(before[item] != after[item], moves) << hero->id;
        kinds.insert(moves);
    }
    EXPECT_EQ(kinds.size(), 2u);
    Shot("hero_choice");
}

TEST_F(StartUp, NoticesAndPicturesComeFromTheContentServerOnly) {
    AwaitShown(kLoginButton);
    EXPECT_EQ(LoadNotices().value().size(), 2u);
    EXPECT_TRUE(Download(servers.ApiBase() + "/files/qr_code.png"));
    EXPECT_FALSE(Download(servers.ApiBase() + "/gg.json"));
    // The same file name as in the download that succeeded, but through a file address, so the
    // refusal turns on the kind of address.
    EXPECT_FALSE(Download("file://" + std::filesystem::absolute("build/assets/remote/files/qr_code.png").string()));
    // With the server gone the callback still has to come, carrying no notices; otherwise
    // LoadNotices would wait in vain.
    servers.Stop();
    EXPECT_FALSE(LoadNotices());
}

TEST_F(StartUp, DamagedContentIsNamedAndTheButtonStaysHidden) {
    // From the last step to the first, so that each new fault is met before the earlier ones.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"Configs/Network_local", [&] { assets.Remove("Configs/Network_local"); }},
        {"Localized/CN", [&] { assets.Corrupt("Localized/CN"); }},
        {"Atlas/UI", [&] { assets.Corrupt("Atlas/UI"); }},
        {"Atlas/Helper", [&] { assets.Remove("Atlas/Helper"); }},
        {"sounds", [&] { assets.WriteEntry("Configs", "sounds.bytes", "\x0A\x7F"); }},
        {"Configs", [&] { assets.Corrupt("Configs"); }},
        {"Manifest", [&] { std::filesystem::remove(assets.Path() / "bundles/others"); }},
    };
    // The damage adds up, as nothing is repaired between rounds. In the third round the network
    // settings, the texts and the UI atlas are all broken, and the message has to name the atlas,
    // which is loaded before the other two.
    for (const auto& [name, damage] : faults) {
        damage();
        Restart();
        AwaitShown(kFailure);
        Wait(1);
        EXPECT_THAT(TextOf(kFailure), HasSubstr(name));
        EXPECT_FALSE(IsShown(kLoginButton)) << name;
    }
    Shot("start_up_failed");
}

TEST_F(StartUp, ADamagedHomeUiIsNamedAtHome) {
    assets.Corrupt("Prefabs/UI/HomeUI");
    LogIn();
    AwaitShown("UIConfirmView");
    Wait(0.5);
    Shot("home_ui_missing");
    EXPECT_THAT(TextOf("UIConfirmView/Panel/Question/Title"), HasSubstr("Prefabs/UI/HomeUI"));
    // The dialog has to work without the home page: it is shown, read and closed while that page
    // is missing.
    EXPECT_FALSE(Find("HomeUI"));
    Tap("UIConfirmView/Panel/Buttons/Confirm");
    Await([] { return !IsShown("UIConfirmView"); });
}

TEST_F(StartUp, ADamagedHomeSceneIsNamedAtTheLogin) {
    assets.Corrupt("Scenes/HomeScene");
    SignUp();
    AwaitShown(kLoginButton);
    Tap(kLoginButton);
    AwaitShown(kFailure);
    EXPECT_THAT(TextOf(kFailure), HasSubstr("Scenes/HomeScene"));
    // Unlike after a refused login, no second try is offered, as another tap would meet the same
    // damaged scene.
    EXPECT_FALSE(IsShown(kLoginButton));
}

// Without a weapon or its other form a hero can still be shown and fight, so the match goes on without them.
TEST_F(StartUp, AHeroPlaysWithoutADamagedWeaponOrOtherForm) {
    const std::vector<std::string> damaged{"Prefabs/Character/weapon_ribbon", "Prefabs/Character/body_fox"};
    for (const std::string& archive : damaged) assets.Corrupt(archive);
    servers.Options().match = {.startingHp = 4};
    SignUp();
    // The only hero with another form, which she takes at her first skill in every fight.
    servers.ChangeAccount(userId, [](Servers::Account& account) {
        // The other heroes drop to level 0, so that the fights are fought with this one.
        for (auto& [id, hero] : account.heroes) hero.level = id == Hero::DIAO_CHAN ? 1 : 0;
    });
    GoHome();
    EnterMatch();
    const Hero& row = *ConfigMgr::Instance().Get<Hero>(Hero::DIAO_CHAN);
    // Looks at the direct children only and matches the start of the name, so a suffix does not
    // matter. A part scaled to zero is still a child but cannot be seen; passing true for the last
    // argument leaves such parts out.
    const auto hasPart = [](const Node& actor, const std::string& name, bool shown) {
        return std::ranges::any_of(actor.Children(), [&](const Ref<Node>& part) {
            return part->name.starts_with(name) && (!shown || part->LocalScale().x > 0);
        });
    };
    int framesTransformed = 0;
    int framesUnseen = 0;
    const BattleSimulator& match = BattleSimulator::Instance();
    // The awaited condition doubles as a probe: each time it is polled it adds to the two
    // counters, and it ends the wait once the status leaves Battle. The counters are captured by
    // reference and so add up over the turns.
    const auto watchTheFight = [&] {
        constexpr double kLongestFightSeconds = 90;
        Await(
            [&] {
                // A poll without a hero counts for neither. Otherwise the first counter grows
                // while the transform effect is present, and the second when the ordinary body is
                // missing or scaled away, even after the transformation, because the other form
                // cannot be loaded.
                if (const Ref<HeroComponent> hero = match.QueryHero(match.MyUser()->heroVo->Id)) {
                    framesTransformed += hasPart(hero->Owner(), row.TransformEffect, false);
                    framesUnseen += !hasPart(hero->Owner(), row.BodyConf(false), true);
                }
                return match.Status() != R::BattleStatus::Battle;
            },
            kLongestFightSeconds);
    };
    constexpr int kMostTurns = 20;
    for (int turn = 0; turn < kMostTurns && !IsRanked(); ++turn) PlayTurn(watchTheFight);
    EXPECT_TRUE(IsRanked());
    // Shows that the transformation really took place. Without it, zero unseen frames would say
    // nothing about the damaged form.
    EXPECT_GT(framesTransformed, 0);
    EXPECT_EQ(framesUnseen, 0);
    for (const std::string& archive : damaged) {
        // Exactly one error for each archive, however many fights wanted it, so a failed load must
        // not be reported anew in every turn.
        EXPECT_EQ(TimesLogged(Log::Level::Error, assets.FileOf(archive).string()), 1) << archive;
    }
    EXPECT_FALSE(Logged(Log::Level::Error, "The match cannot load"));
}

/// An archive that the match cannot do without, damaged.
class MatchArchive : public StartUp {
protected:
    /// Wherever in the match the archive was wanted.
    void ExpectNamedAndLeadingHome(std::string_view archive) {
        AwaitShown("UIConfirmView", 60);
        // The match connection has to be closed by the time the dialog appears, not only after the
        // player confirms it.
        EXPECT_FALSE(SfsMgr::Instance().IsConnected());
        // A player may leave the dialog waiting while the match would have gone on to its fights.
        Wait(60);
        if (archive == "Prefabs/UI/MainUI") Shot("match_content_missing");
        // Read after the long wait, so the dialog must have stayed up with its message through
        // what would have been the next phases.
        EXPECT_THAT(TextOf("UIConfirmView/Panel/Question/Title"), HasSubstr(archive));
        Tap("UIConfirmView/Panel/Buttons/Confirm");
        TapThroughToHome();
        EXPECT_EQ(Scenes::CurrentName(), "HomeScene");
        EXPECT_TRUE(IsShown("UIHomeBattleView/Battle"));
        EXPECT_FALSE(IsShown("UIConfirmView"));
    }
};

// The actors of the players are made as soon as the match is found.
TEST_F(MatchArchive, ADamagedHeroModelIsNamedOnceTheMatchIsFound) {
    assets.Corrupt("Prefabs/Character/body_zhaoyun");
    GoHome();
    EnterTeamRoom();
    FindMatch();
    ExpectNamedAndLeadingHome("Prefabs/Character/body_zhaoyun");
}

// For archives that are wanted later than the hero models, so the test first chooses a hero and
// votes for a mode.
class DamagedMatchArchive : public MatchArchive, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedMatchArchive, IsNamedAndLeadsHome) {
    assets.Corrupt(GetParam());
    GoHome();
    EnterTeamRoom();
    FindMatch();
    Tap("UIHomeBattleView/Heroes/Hero");
    Tap("UIHomeBattleView/ConfirmHero");
    AwaitShown("UIHomeBattleView/Modes/Mode", 60);
    Tap("UIHomeBattleView/Modes/Mode");
    Tap("UIHomeBattleView/Modes/Vote");
    ExpectNamedAndLeadingHome(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Archives, DamagedMatchArchive,
                         ::testing::Values("Scenes/BattleScene", "Prefabs/UI/MainUI", "Prefabs/UI/Views/UIStoreView"),
                         [](const auto& test) {
                             // A slash is not allowed in a test name, so "Prefabs/UI/MainUI"
                             // becomes "PrefabsUIMainUI".
                             std::string name = test.param;
                             std::erase(name, '/');
                             return name;
                         });

}  // namespace
}  // namespace Yoln::Testing
