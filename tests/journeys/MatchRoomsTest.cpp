/*
 * Takes the player into matches of several modes and sizes and checks that the in-battle panels
 * agree with the simulator's state. For each case the test enters the store, buys one card,
 * reaches a running fight in the way the situation asks for, and then walks through the panels.
 * What counts as the right content depends on the simulator's viewed battle index, which changes
 * when another player's row is tapped. The checks therefore look up the host and rival of the
 * watched duel anew, and need a fight in progress.
 */
#include <algorithm>

#include "battle/BattleSimulator.h"
#include "battle/Battlefield.h"
#include "battle/actors/HeroComponent.h"
#include "battle/scene/BattleSceneComponent.h"
#include "battle_ui/Figures.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/game/Journey.h"

namespace Yoln::Testing {
namespace {

using R::BattleStatus;

constexpr double kLongestPhaseSeconds = 60;

/// How the player comes to look at the fights.
enum class Situation { Fighting, Eliminated, Rejoined };

struct RoomCase {
    int mode;
    int roomSize;
    Situation situation;
};

/// Every in-battle panel, opened in one room of each size, in each extra mode and in each of the player's situations.
/// All 27 combinations would take three times as long, so the cases cover each mode once and each pairing of size and
/// situation once.
class MatchRoomsJourney : public Journey, public ::testing::WithParamInterface<RoomCase> {
protected:
    static BattleSimulator& Match() { return BattleSimulator::Instance(); }
    // Dereferences the local player, so it may be called only once a match has been entered.
    static UserVo& Me() { return *Match().MyUser(); }

    void EnterStore() {
        servers.Options().match.mode = GetParam().mode;
        // An empty list leaves no turn that hands out equipment.
        servers.Options().match.equipmentTurns = std::vector<int>{};
        SignUp();
        // Needs the account that SignUp creates, and must come before EnterMatch, which would
        // otherwise ask for a size not yet unlocked.
        servers.UnlockRoomSize(userId, GetParam().roomSize);
        GoHome();
        EnterMatch();
        AwaitShown("UIModeView/Panel");
        Tap("UIModeView/Panel");
        Await([] { return !Find("UIModeView"); });
        AwaitShown("UIStoreView/Panel");
        // Confirms that the match really has the size of the case; ssize is signed, like the int
        // it is compared with.
        EXPECT_EQ(std::ssize(Match().UserVos()), GetParam().roomSize);
    }

    /// Answers the configuration id of the card.
    std::string BuyACard() {
        // Copied before the tap, while the card is still at the front of the pool. A plain string
        // also outlives the restart in the rejoining case, where a reference into the match would
        // not.
        const std::string confId = Me().CardPool.front()->ConfId;
        Tap("UIStoreView/Card1");
        Await([] { return !Me().CardVos.empty(); });
        return confId;
    }

    void AwaitFight() {
        Await([] { return Match().Status() == BattleStatus::Battle; }, kLongestPhaseSeconds);
        AwaitShown("StatusBar/Group");
    }

    /// The living player at home in the watched duel.
    static UserVoPtr Host() {
        // The dead and mirrors are passed over even when their home index is the one in view.
        const auto host = std::ranges::find_if(Match().UserVos(), [](const UserVoPtr& player) {
            return !player->Dead() && !player->IsMirror && player->HomeIndex == Match().CurrentViewBattleIndex();
        });
        // Null when nobody fits. ExpectWatchedDuel asserts on that, while other callers
        // dereference the answer, so they need a duel in view.
        return host == Match().UserVos().end() ? nullptr : *host;
    }

    /// Both sides of the watched duel, on the bars and the side panels.
    static void ExpectWatchedDuel() {
        ASSERT_EQ(Match().Status(), BattleStatus::Battle);
        const UserVoPtr host = Host();
        // A failed ASSERT leaves this helper before a null player is used, but the calling test
        // carries on.
        ASSERT_TRUE(host);
        const UserVoPtr rival = Match().QueryUser(host->Target);
        ASSERT_TRUE(rival);
        // The two must stand on opposite sides, or the loop below would check one panel twice and
        // the other not at all.
        ASSERT_NE(host->InLeft(), rival->InLeft());
        EXPECT_TRUE(IsShown("StatusBar/Group"));
        for (const UserVoPtr& player : {host, rival}) {
            const std::string side = player->InLeft() ? "Left" : "Right";
            const HeroVo& hero = *player->heroVo;
            const std::string figures = TextOf("StatusBar/" + side + "/Figures");
            EXPECT_TRUE(figures.starts_with(FormatAmount(hero.Hp) + "/")) << side << ": " << figures;
            // The slash and line break fence the number in: a starting value of 120 is sought as
            // "/120\n", which does not match inside "/1200\n".
            EXPECT_NE(figures.find(fmt::format("/{}\n", hero.HpOnStart)), std::string::npos) << side;
            EXPECT_TRUE(IsShown("HeroPanels/" + side));
            EXPECT_EQ(TextOf("HeroPanels/" + side + "/Level"), std::to_string(hero.Level)) << side;
            EXPECT_EQ(TextOf("HeroPanels/" + side + "/PropValue/gongji"), fmt::format("{}", hero.Ad)) << side;
        }
    }

    /// Neither the sheet nor the screen's edge cuts off a fighter of the watched duel.
    static void ExpectFightersInView(const std::string& sheetPath) {
        const Camera& camera = *BattleSceneComponent::Instance()->WorldCamera;
        const Node& sheet = *Find(sheetPath);
        // The canvas turns the sheet into screen coordinates, the same space in which the camera
        // gives the fighters' points.
        const Rect covered = sheet.FindInParents<Canvas>()->ScreenRect(sheet);
        const Rect screen{{0, 0}, camera.TargetSize()};
        const std::array heroes{Match().QueryHeroByHomeIndex(Match().CurrentViewBattleIndex()),
                                Match().QueryHeroByUserId(Host()->Target)};
        for (const Ref<HeroComponent>& hero : heroes) {
            ASSERT_TRUE(hero);
            // Tests the hero's position and a point two units above it, so a fighter who is only
            // partly covered fails too.
            for (const float height : {0.0f, 2.0f}) {
                const Vec3 seen = camera.WorldToScreen(hero->Owner().Position() + Vec3(0, height, 0));
                EXPECT_TRUE(screen.Contains(seen)) << hero->Vo->Id << " at " << height;
                EXPECT_FALSE(covered.Contains(seen)) << hero->Vo->Id << " at " << height;
            }
        }
    }

    /// Opens each panel in turn and checks that it shows the watched duel or the match as they are.
    void OpenEveryPanel(const std::string& boughtId) {
        ExpectWatchedDuel();
        // The tab works as a toggle, so it is tapped only when the list is hidden; otherwise the
        // tap would close it.
        if (!IsShown("UIUsersInBattleView")) Tap("MatchTab");
        AwaitShown("UIUsersInBattleView/Player");
        EXPECT_EQ(FindAll("UIUsersInBattleView/Player").size(), Match().UserVos().size());
        const UserVoPtr host = Host();
        // Looks for the host of a different duel, so that the tap really changes the view. With
        // four living players in two duels, that is the one other host.
        const auto other = std::ranges::find_if(Match().UserVos(), [&](const UserVoPtr& player) {
            return player->HomeCourt && !player->Dead() && !player->IsMirror && player != host &&
                   player->UserId != host->Target;
        });
        ASSERT_NE(other, Match().UserVos().end());
        const auto rows = FindAll("UIUsersInBattleView/Player");
        // The row is found by nickname, so the list may be sorted differently from the simulator's
        // players.
        Tap(*std::ranges::find(rows, (*other)->NickName, [](Ref<Node> row) { return TextOf(row->Child("Name")); }));
        // Gives the view two frames to follow the tap before the index is read.
        Steps(2);
        EXPECT_EQ(Match().CurrentViewBattleIndex(), (*other)->HomeIndex);
        ExpectWatchedDuel();
        ExpectFightersInView("UIUsersInBattleView/Panel");
        Shot(fmt::format("rooms-{}-players", GetParam().mode));
        Tap("MatchTab");

        // Each side panel opens the inspector on its own player.
        for (const UserVoPtr& player : {Host(), Match().QueryUser(Host()->Target)}) {
            // Checked on each pass because the taps and waits take time, and the fight could end
            // between the two players.
            ASSERT_EQ(Match().Status(), BattleStatus::Battle);
            Tap(fmt::format("HeroPanels/{}/HeroIcon", player->InLeft() ? "Left" : "Right"));
            AwaitShown("UIHeroView/Card");
            EXPECT_EQ(TextOf("UIHeroView/Card/Name"), player->NickName + " · " + player->heroVo->Conf()->Name());
            EXPECT_EQ(FindAll("UIHeroView/Players/Player").size(), Match().UserVos().size());
            TapAt({5, 5});
            Await([] { return !Find("UIHeroView"); });
        }

        Tap("StoreTab");
        if (Me().Dead()) {
            // An eliminated player has no store. The pause gives it time to appear, so that the
            // check does not pass merely by being early.
            Wait(0.3);
            EXPECT_FALSE(IsShown("UIStoreView"));
        } else {
            AwaitShown("UIStoreView/Panel");
            Wait(0.5);
            ExpectFightersInView("UIStoreView/Panel");
            Shot(fmt::format("rooms-{}-store", GetParam().mode));
            Tap("StoreTab");
        }

        Tap("ReportTab");
        AwaitShown("UIComparisonView");
        // Both columns can be empty early in a fight, so an entry on either side is awaited.
        Await([] { return !TextOf("UIComparisonView/Left").empty() || !TextOf("UIComparisonView/Right").empty(); });
        Wait(0.5);
        Shot(fmt::format("rooms-{}-comparison", GetParam().mode));
        Tap("UIComparisonView/HealTab");
        EXPECT_EQ(TextOf("UIComparisonView/Title"), "治疗统计");
        Tap("ReportTab");

        const Card& bought = *ConfigMgr::Instance().Get<Card>(boughtId);
        const auto genre = std::ranges::find(Me().Genres, bought.Genre().front(), &GenreVo::Id);
        // The node's index is the genre's position in the player's list: a genre found third gives
        // Template[2]. The card bought earlier is what puts its genre there.
        Tap(fmt::format("Genres/Items/Template[{}]", genre - Me().Genres.begin()));
        // Steps for at most ten frames and stops as soon as the view exists.
        for (int frame = 0; frame < 10 && !Find("GenreView"); ++frame) Step(true);
        AwaitShown("GenreView/CardInGenre");
        EXPECT_EQ(TextOf("GenreView/CardInGenre/Name"), bought.Name());
        Tap("MatchTab");
        EXPECT_FALSE(IsShown("GenreView"));
    }
};

TEST_P(MatchRoomsJourney, ShowsEveryPanelWithTheMatchAsItIs) {
    EnterStore();
    const std::string bought = BuyACard();
    switch (GetParam().situation) {
        case Situation::Fighting:
            Tap("ReadyPlace/Ready");
            AwaitFight();
            break;
        case Situation::Eliminated:
            // The player quits without ever tapping Ready, so the fight awaited below starts
            // without that tap.
            Tap("Top/Menu");
            Tap("UISettingInBattleView/Quit");
            Tap("UIConfirmView/Confirm");
            AwaitShown("UIBattleResultView/Watch");
            Tap("UIBattleResultView/Watch");
            ASSERT_TRUE(Me().Dead());
            AwaitFight();
            EXPECT_NE(Match().CurrentViewBattleIndex(), Me().HomeIndex);
            break;
        case Situation::Rejoined:
            Tap("ReadyPlace/Ready");
            AwaitFight();
            // Restarts in the middle of a fight, so logging in has to lead back into the running
            // match.
            Restart();
            LogIn();
            DismissNotices();
            AwaitShown("UIUsersInBattleView/Player", kLongestPhaseSeconds);
            AwaitShown("StatusBar/Group");
            // Once the visitors stand in their hosts' homes again, the camera goes back to the player's own duel.
            Await([] {
                return std::ranges::all_of(Match().UserVos(), [](const UserVoPtr& player) {
                    const UserVoPtr host = Match().QueryUser(player->Target);
                    // Hosts, the dead and visitors without a host have no journey to finish and
                    // count as settled.
                    if (player->HomeCourt || player->Dead() || !host) return true;
                    const Vec3 at = Match().QueryHeroByUserId(player->UserId)->Owner().Position();
                    // A visitor has arrived once nearer to the host's home than to their own: at 8
                    // units from the host's and 12 from their own, 8 < 12 holds.
                    return glm::distance(at, Battlefield::Home(host->HomeIndex)) <
                           glm::distance(at, Battlefield::Home(player->HomeIndex));
                });
            });
            Steps(2);
            break;
    }
    OpenEveryPanel(bought);
}

// Size 4, for example, meets Fighting in mode 0, Rejoined in mode 5 and Eliminated in mode 7. A
// changed row must keep that balance.
constexpr std::array kCases{
    RoomCase{0, 4, Situation::Fighting}, RoomCase{1, 6, Situation::Eliminated}, RoomCase{2, 8, Situation::Rejoined},
    RoomCase{3, 6, Situation::Fighting}, RoomCase{4, 8, Situation::Eliminated}, RoomCase{5, 4, Situation::Rejoined},
    RoomCase{6, 8, Situation::Fighting}, RoomCase{7, 4, Situation::Eliminated}, RoomCase{8, 6, Situation::Rejoined}};

std::string CaseName(const ::testing::TestParamInfo<RoomCase>& test) {
    // Must follow the order of Situation, whose value is the index; at() throws for a value
    // without a name. Mode 5 gives Mode5Of4Rejoined, and names stay unique because no mode
    // repeats.
    constexpr std::array kSituations{"Fighting", "Eliminated", "Rejoined"};
    return fmt::format("Mode{}Of{}{}", test.param.mode, test.param.roomSize,
                       kSituations.at(static_cast<std::size_t>(test.param.situation)));
}

INSTANTIATE_TEST_SUITE_P(Rooms, MatchRoomsJourney, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace Yoln::Testing
