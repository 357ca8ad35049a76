/*
 * These journeys play the bars and pages around a match: the store, genres, player list, equipment
 * pick, damage numbers and mode popup. Rules are set before entering, then EnterStore passes the
 * popup and leaves the player in the first buying phase. Me() and Match() give the client's view
 * and OnServer() the server's, and most checks compare the two or count requests. Some cases write
 * to one side directly to reach a state that play would seldom produce.
 */
#include <algorithm>
#include <map>
#include <set>

#include "battle/Battlefield.h"
#include "battle/actors/HeroComponent.h"
#include "battle/extra/ExtraModes.h"
#include "battle/scene/BattleSceneComponent.h"
#include "battle/vos/BubbleData.h"
#include "core/config/ConfigMgr.h"
#include "core/config/ModeConst.h"
#include "core/config/records/Card.h"
#include "core/config/records/Genre.h"
#include "core/events/EventMgr.h"
#include "core/util/UIHelper.h"
#include "engine/host/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rects.h"
#include "engine/ui/Text.h"
#include "net/socket/Protocol.h"
#include "support/game/MatchJourney.h"

namespace Yoln::Testing {
namespace {

using R::BattleStatus;

class MatchBarsJourney : public MatchJourney {
protected:
    // Stops with the popup still open for the tests that examine it; EnterStore goes on from here
    // and closes it.
    void EnterAndAwaitModePopup() {
        GoHome();
        EnterMatch();
        AwaitShown("UIModeView/Panel");
    }

    void EnterStore() {
        EnterAndAwaitModePopup();
        Tap("UIModeView/Panel");
        // Waits until the popup has gone, so that the next tap reaches the store and not the
        // closing panel.
        Await([] { return !Find("UIModeView"); });
    }

    void AwaitStatus(BattleStatus status) {
        Await([status] { return Match().Status() == status; }, kLongestPhaseSeconds);
    }

    // A mismatch is recorded with the path and wanted text but does not end the test. Looking for
    // the node first lets the path be absent for a while.
    void AwaitText(const std::string& path, const std::string& text) {
        EXPECT_TRUE(WaitUntil([&] { return Find(path) && TextOf(path) == text; })) << path << " is not " << text;
    }

    /// Buys the card in that slot, from 1.
    const Card& Buy(int slot) {
        // Slots count from 1 and the pool from 0, so slot 1 is index 0. The card is kept before
        // the tap because the purchase may change the pool.
        const CardBasePtr card = Me().CardPool.at(slot - 1);
        const int money = Me().Money;
        Tap(fmt::format("UIStoreView/Card{}", slot));
        // The purchase counts as done when the client's money changes, so this works only for a
        // card that costs something.
        Await([&] { return Me().Money != money; });
        return *ConfigMgr::Instance().Get<Card>(card->ConfId);
    }

    void TapGenre(const std::string& genreId) {
        // The position in the player's genre list doubles as the row on the bar, so the id must be
        // one that the player has.
        const auto genre = std::ranges::find(Me().Genres, genreId, &GenreVo::Id);
        Tap(fmt::format("Genres/Items/Template[{}]", genre - Me().Genres.begin()));
        // The blur is made from drawn frames.
        for (int frame = 0; frame < 10 && !Find("GenreView"); ++frame) Step(true);
        Wait(0.3);
    }

    // The three names joined make one value, enough to tell whether the offered cards have
    // changed.
    static std::string Names() {
        return TextOf("UIStoreView/Card1/Name") + TextOf("UIStoreView/Card2/Name") + TextOf("UIStoreView/Card3/Name");
    }
};

constexpr const char* kMoney = "Bottom/Money/Price";

TEST_F(MatchBarsJourney, BuysRefreshesAndKeepsALockedPool) {
    // Rules have to be set before the match is entered.
    Rules().startingMoney = 1050;
    EnterStore();
    EXPECT_EQ(TextOf("Top/Turn"), "第 1 回合");
    EXPECT_EQ(TextOf("UIStoreView/Odds/Blue"), "100%");
    EXPECT_FALSE(IsShown("Money/Hint"));
    const int money = OnServer().money;
    EXPECT_EQ(TextOf(kMoney), std::to_string(money));

    const int price = Buy(1).Price();
    AwaitText(kMoney, std::to_string(money - price));
    EXPECT_TRUE(IsShown("Card1/Sold"));
    EXPECT_TRUE(OnServer().offers[0].sold);
    // The card is sold already, so this second tap must send nothing and the count stays at 1.
    Tap("UIStoreView/Card1");
    Wait(0.3);
    EXPECT_EQ(servers.RequestCount("Cmd_BuyCard"), 1);
    Shot("store");

    // Written straight into the server's state; the client learns of it with the refresh below,
    // whose odds then give gold a chance of 0.5%.
    OnServer().genreExp[Me().Genres.back()->Id] = 10;
    OnServer().fighter.genres[Me().Genres.back()->Id] = 3;
    Tap("UIStoreView/Refresh");
    // A refresh costs 20 on top of the card bought before.
    AwaitText(kMoney, std::to_string(money - price - 20));
    EXPECT_FALSE(IsShown("Card1/Sold"));
    EXPECT_EQ(TextOf("UIStoreView/Odds/Gold"), "0.5%");

    Tap(kMoney);
    // Interest is 10 for each full 100, with at most ten hundreds counted: 980 gives 90, while
    // 1000 and anything above give 100.
    AwaitText("UIEarnView/Amount", std::to_string(std::min(OnServer().money / 100, 10) * 10));
    Wait(0.3);
    Shot("interest");
    Tap("UIEarnView/Close");

    Tap("UIStoreView/Lock");
    // The server must hold the lock before the turn ends, since it is the server that deals the
    // next offers.
    Await([&] { return OnServer().offersLocked; });
    EXPECT_EQ(TextOf("UIStoreView/Lock"), "解锁");
    Shot("store-locked");
    const std::string locked = Names();
    Tap("ReadyPlace/Ready");
    EXPECT_FALSE(IsShown("ReadyPlace/Ready"));
    Tap("StoreTab");
    EXPECT_FALSE(IsShown("UIStoreView"));

    // Waiting for Battle first is what makes the next wait mean a new turn: the buying phase is
    // Ready already, and waiting for it alone would end at once.
    AwaitStatus(BattleStatus::Battle);
    AwaitStatus(BattleStatus::Ready);
    AwaitText(kMoney, std::to_string(OnServer().money));
    // The lock has carried the same three offers over into the next turn.
    EXPECT_EQ(Names(), locked);
    EXPECT_TRUE(IsShown("ReadyPlace/Ready"));
    EXPECT_FALSE(IsShown("StatusBar/Group"));
}

TEST_F(MatchBarsJourney, RefusalsLeaveTheStoreUsable) {
    EnterStore();
    servers.RefuseNext("Cmd_BuyCard");
    Tap("UIStoreView/Card2");
    Wait(0.5);
    EXPECT_FALSE(IsShown("Card2/Sold"));
    // The same card can still be bought, so the refusal has not left the slot blocked or marked as
    // sold.
    Buy(2);

    servers.RefuseNext("Cmd_RefreshCardPool");
    Tap("UIStoreView/Refresh");
    // The server's reason is told, and a refusal is not taken for an unknown outcome.
    Await([&] { return Logged(Log::Level::Error, "Refresh card pool: not available"); });

    // Lowered on the client only, to one short of the price of a refresh, so the client itself
    // must hold back both requests.
    Me().Money = 19;
    Tap("UIStoreView/Card1");
    Tap("UIStoreView/Refresh");
    Wait(0.3);
    // Two purchases, the refused and the successful one, and the single refused refresh; the two
    // taps without money add nothing.
    EXPECT_EQ(servers.RequestCount("Cmd_BuyCard"), 2);
    EXPECT_EQ(servers.RequestCount("Cmd_RefreshCardPool"), 1);
}

TEST_F(MatchBarsJourney, ShowsTheCardsOfAGenreOverTheBlur) {
    EnterStore();
    const Card& card = Buy(1);
    const std::string genreId = card.Genre().front();
    TapGenre(genreId);
    EXPECT_EQ(TextOf("GenreView/Header/Name"), ConfigMgr::Instance().Get<Genre>(genreId)->Name());
    EXPECT_EQ(TextOf("GenreView/CardInGenre/Name"), card.Name());
    Shot("genre");

    // A genre without experience has no card of the player's to list, so the page shows its empty
    // state. At least one such genre must remain after a single purchase.
    TapGenre((*std::ranges::find_if(Me().Genres, [](const GenreVoPtr& genre) { return genre->Exp == 0; }))->Id);
    EXPECT_FALSE(Find("GenreView/CardInGenre"));
    EXPECT_TRUE(IsShown("GenreView/Empty"));
    Shot("genre-empty");

    // Opening the player list has to close both the genre page and the store.
    Tap("MatchTab");
    AwaitShown("UIUsersInBattleView/Player");
    EXPECT_FALSE(IsShown("GenreView"));
    EXPECT_FALSE(IsShown("UIStoreView"));
    Wait(0.3);
    Shot("players-buying");
}

TEST_F(MatchBarsJourney, FollowsItsOwnDuelAndThenAnother) {
    SignUp();
    // Eight players make four duels, so there are others to watch besides the player's own.
    servers.UnlockRoomSize(userId, 8);
    EnterStore();
    Buy(1);
    Tap("ReadyPlace/Ready");
    AwaitShown("StatusBar/Group", kLongestPhaseSeconds);
    // Waits until the fight has visibly begun: over a fifth of the health lost and a number on the
    // screen.
    Await([] { return Me().heroVo->Hp < Me().heroVo->HpOnStart * 0.8f && IsShown("BubblesPool/Value"); });
    Wait(0.3);
    EXPECT_TRUE(TextOf("StatusBar/Right/Figures").find(fmt::format("/{}\n", Me().heroVo->HpOnStart)) !=
                std::string::npos);
    EXPECT_NE(TextOf("Bubbles").find(Match().QueryUser(Me().Target)->NickName), std::string::npos);
    Shot("fight");

    Tap("MatchTab");
    AwaitShown("UIUsersInBattleView/Player");
    EXPECT_EQ(FindAll("UIUsersInBattleView/Player").size(), 8u);
    // One marker for each duel, hence half as many as players.
    EXPECT_EQ(FindAll("UIUsersInBattleView/Marker").size(), 4u);
    // Picks a guest in a duel that the player has no part in. A guest is wanted because the fight
    // takes place at the opponent's home, which shows that the camera follows the duel and not the
    // tapped player.
    const UserVoPtr visitor = *std::ranges::find_if(Match().UserVos(), [&](const UserVoPtr& player) {
        return !player->HomeCourt && player->UserId != userId && player->Target != userId;
    });
    const auto rows = FindAll("UIUsersInBattleView/Player");
    // The row is found by the nickname it shows, since its place in the list need not match the
    // order of the players.
    Tap(*std::ranges::find(rows, visitor->NickName, [](Ref<Node> row) { return TextOf(row->Child("Name")); }));
    Steps(2);
    const int host = Match().QueryUser(visitor->Target)->HomeIndex;
    // Compared after two frames and exactly, so the camera must be set on the host's field rather
    // than travel there.
    EXPECT_EQ(BattleSceneComponent::Instance()->WorldCamera->Owner().Position().x, Battlefield::Home(host).x);
    EXPECT_NE(TextOf("StatusBar/Left/Figures").find(fmt::format("/{}\n", visitor->heroVo->HpOnStart)),
              std::string::npos);
    Shot("players");

    AwaitShown("UIUsersInBattleView/Lost", kLongestPhaseSeconds);
    Shot("players-result");
}

TEST_F(MatchBarsJourney, PicksEquipmentAfterOneRefreshOrRunsOutOfTime) {
    // The offer comes in two turns: one to pick in and one to let run out.
    Rules().equipmentTurns = {2, 3};
    EnterStore();
    Tap("ReadyPlace/Ready");
    AwaitShown("UIEquipmentView/Item", kLongestPhaseSeconds);
    EXPECT_EQ(FindAll("UIEquipmentView/Item").size(), 3u);
    Tap("UIEquipmentView/Refresh");
    AwaitText("UIEquipmentView/Refresh/Left", "(0/1)");
    // The only refresh is used up, so this tap must stay without a request, which the count of 1
    // below confirms.
    Tap("UIEquipmentView/Refresh");
    Shot("equipment");

    // Read after the refresh, which replaces the pool, with the same index as the item tapped
    // next.
    const std::string offered = OnServer().equipmentPool.at(1);
    Tap("UIEquipmentView/Item[1]");
    Await([] { return !Find("UIEquipmentView") && IsShown("UIStoreView"); });
    EXPECT_EQ(servers.RequestCount("Cmd_RefreshEquipmentPool"), 1);
    ASSERT_EQ(Me().heroVo->Equipments.size(), 1u);
    EXPECT_EQ(Me().heroVo->Equipments[0]->ConfId, offered);

    Tap("ReadyPlace/Ready");
    AwaitShown("UIEquipmentView/Item", kLongestPhaseSeconds);
    // Nothing is tapped this time; the countdown alone must close the screen and bring back the
    // store.
    Await([] { return !Find("UIEquipmentView") && IsShown("UIStoreView"); }, kLongestPhaseSeconds);
}

/// Who else picks, and when the purchase's reply comes.
enum class AfterThePick {
    Alone,
    /// A team-mate picks as the purchase goes out: the room's new phase comes with its reply.
    TeamMatePicksAsItGoes,
    /// A team-mate picks while the purchase's reply is on a slow link: the room's new phase comes first.
    TeamMatePicksBeforeTheReply,
};

// Runs the one scenario below once for each value of AfterThePick.
class BuyAfterThePick : public MatchBarsJourney, public testing::WithParamInterface<AfterThePick> {};

TEST_P(BuyAfterThePick, BuysAtOnce) {
    const bool inTeam = GetParam() != AfterThePick::Alone;
    Rules().equipmentTurns = {2};
    GoHome();
    EnterTeamRoom();
    // The team-mate has to be in the team and ready before matching starts; without one the id
    // stays empty and is not used.
    const std::string friendId = inTeam ? AddReadyTeamMate() : "";
    FindMatch();
    ChooseAndLoad();
    AwaitShown("UIModeView/Panel", kLongestPhaseSeconds);
    Tap("UIModeView/Panel");
    Await([] { return !Find("UIModeView"); });
    Tap("ReadyPlace/Ready");
    // Without the player a turn's buying phase runs its whole time.
    AwaitShown("UIEquipmentView/Item", 3 * kLongestPhaseSeconds);
    Tap("UIEquipmentView/Item");
    AwaitShown("UIStoreView/Card1");
    if (inTeam) {
        // The team-mate has not picked, so the room is still in its equipment phase although this
        // player already sees the store. Buying has to work even so.
        EXPECT_EQ(Match().Status(), BattleStatus::SelectEquipment);
    }

    // An empty pool on the server stands for the team-mate's pick, and polling lets the servers
    // act on it at once.
    const auto teamMatePicks = [&] {
        servers.Running().Battle().RoomOf(userId)->PlayerOf(friendId).equipmentPool.clear();
        PollServers();
    };
    if (GetParam() == AfterThePick::TeamMatePicksAsItGoes) {
        // The new status is on its way before the purchase.
        teamMatePicks();
    }
    const bool slowReply = GetParam() == AfterThePick::TeamMatePicksBeforeTheReply;
    // Must be armed before the tap, since the fault takes the next request of that name.
    if (slowReply) servers.SpoilNext("Cmd_BuyCard", Servers::Fault::Hold);
    const int money = Me().Money;
    Tap("UIStoreView/Card1");
    if (slowReply) {
        // The request has to reach the server before the team-mate picks, otherwise the purchase
        // would fall into the new phase.
        Await([this] { return servers.RequestCount("Cmd_BuyCard") == 1; });
        teamMatePicks();
        // The client takes in the new phase and runs two frames with it before the held reply is
        // let through, which fixes the order of the two.
        AwaitStatus(BattleStatus::Ready);
        Steps(2);
        servers.ReleaseHeld(userId);
    }
    // Either outcome ends the wait, so a failed purchase shows up in the checks below and not as a
    // timeout.
    Await([&] { return Me().Money != money || IsShown("ToptipHurt"); });
    AwaitStatus(BattleStatus::Ready);
    // One more second lets a late failure toast appear before its absence is checked.
    Wait(1);
    EXPECT_FALSE(IsShown("ToptipHurt")) << TextOf("ToptipManager");
    EXPECT_TRUE(IsShown("Card1/Sold"));
    EXPECT_EQ(Me().Money, OnServer().money);
}

std::string NameOf(const testing::TestParamInfo<AfterThePick>& company) {
    // Indexed by the enum's value, so the names must stay in the order in which the enum lists its
    // cases.
    constexpr const char* kNames[] = {"Alone", "InATeam", "InATeamWithASlowReply"};
    return kNames[static_cast<int>(company.param)];
}

INSTANTIATE_TEST_SUITE_P(Journeys, BuyAfterThePick,
                         testing::Values(AfterThePick::Alone, AfterThePick::TeamMatePicksAsItGoes,
                                         AfterThePick::TeamMatePicksBeforeTheReply),
                         NameOf);

/// A reply that cannot be read, though the server did the work.
TEST_F(MatchBarsJourney, AfterAReplyThatCannotBeReadShowsWhatTheServerDid) {
    Rules().equipmentTurns = {2};
    EnterStore();
    const int money = Me().Money;
    servers.SpoilNext(Protocol::Cmd_BuyCard, Servers::Fault::Mistype);
    Tap("UIStoreView/Card1");
    AwaitShown("ToptipHurt");
    // The toast reports the unreadable reply, yet the client must still come to the money that the
    // server has after the sale.
    Await([&] { return Me().Money != money; });
    EXPECT_EQ(Me().Money, OnServer().money);
    EXPECT_TRUE(IsShown("Card1/Sold"));

    // The names of the cards that the server offers now.
    const auto offered = [this] {
        std::string names;
        for (const auto& offer : OnServer().offers) names += ConfigMgr::Instance().Get<Card>(offer.card->id)->Name();
        return names;
    };
    // Taken before the refresh, so the wait below can tell that the server has dealt anew and not
    // just that both sides still agree on the old cards.
    const std::string before = offered();
    servers.SpoilNext(Protocol::Cmd_RefreshCardPool, Servers::Fault::Mistype);
    Tap("UIStoreView/Refresh");
    Await([&] { return offered() != before && Names() == offered(); });
    EXPECT_EQ(Me().Money, OnServer().money);

    Tap("ReadyPlace/Ready");
    AwaitShown("UIEquipmentView/Item", kLongestPhaseSeconds);
    const std::vector<std::string> pool = OnServer().equipmentPool;
    servers.SpoilNext(Protocol::Cmd_RefreshEquipmentPool, Servers::Fault::Mistype);
    Tap("UIEquipmentView/Refresh");
    // The same two conditions as for the cards: the server's pool must have changed, and the
    // client's must equal the new one.
    Await([&] { return OnServer().equipmentPool != pool && Me().heroVo->EquipmentsPool == OnServer().equipmentPool; });
    AwaitText("UIEquipmentView/Refresh/Left", "(0/1)");
    servers.SpoilNext(Protocol::Cmd_SelectEquipment, Servers::Fault::Mistype);
    Tap("UIEquipmentView/Item");
    // The pick is the server's: the screen closes at once, not with its countdown.
    Await([] { return !Find("UIEquipmentView") && IsShown("UIStoreView/Card1"); }, 3);
    // Exactly one item, so the pick was neither lost nor made a second time.
    EXPECT_EQ(OnServer().fighter.equipment.size(), 1u);
}

TEST_F(MatchBarsJourney, AnEquipmentPickThatTimesOutUnderTheFingerBuysNothingInTheStoreBelow) {
    Rules().equipmentTurns = {2};
    EnterStore();
    Tap("ReadyPlace/Ready");
    AwaitShown("UIEquipmentView/Item", kLongestPhaseSeconds);
    const int money = Me().Money;

    // Held on an offer until the countdown closes the pick, then lifted over a card of the store it uncovered.
    Input::InjectTouch({0, TouchPhase::Began, ShownPart(*Find("UIEquipmentView/Item"))->Center()});
    // The finger is still down while the screen closes; no end of the touch has been sent yet.
    Await([] { return !Find("UIEquipmentView") && IsShown("UIStoreView/Card1"); }, kLongestPhaseSeconds);
    const Vec2 card = ShownPart(*Find("UIStoreView/Card1"))->Center();
    // The same finger, number 0, so these continue the touch that began on the offer and do not
    // start a new one on the card.
    Input::InjectTouch({0, TouchPhase::Moved, card});
    Input::InjectTouch({0, TouchPhase::Ended, card});
    Steps(2);
    // A tap that was already on its way to the offer.
    TapAt(card);
    Wait(1);
    // Neither the lifted finger nor the tap after it may buy, as both were meant for the screen
    // that has closed.
    EXPECT_EQ(servers.RequestCount(Protocol::Cmd_BuyCard), 0);
    EXPECT_EQ(Me().Money, money);

    // The store must only ignore those early touches; an ordinary purchase afterwards goes
    // through.
    Buy(1);
    EXPECT_EQ(servers.RequestCount(Protocol::Cmd_BuyCard), 1);
}

TEST_F(MatchBarsJourney, AStormOfNumbersStaysWithinAHundredDrawCalls) {
    EnterStore();
    Tap("ReadyPlace/Ready");
    AwaitShown("StatusBar/Group", kLongestPhaseSeconds);
    const Vec3 target = Match().QueryHeroByUserId(userId)->Owner().Position();
    // One hit a frame, each with a plain and a lightning part, so 90 numbers are started within 45
    // frames. Every other hit is a critical one, and the changing OriHp varies the figures.
    for (int frame = 0; frame < 45; ++frame) {
        const auto hit = std::make_shared<Action>();
        hit->Type = ActionType::BeHit;
        hit->OriHp = 100.0f + static_cast<float>(frame);
        hit->IsCrit = frame % 2 == 0;
        hit->DianDamage = 12;
        Dispatch(EventConst::NewBubble, {hit, BattleSceneComponent::Instance()->WorldCamera, target});
        Step();
    }
    // This step is drawn, so the count below belongs to a frame with the numbers on it.
    Step(true);
    EXPECT_LE(Renderer::DrawCalls(), 100);
}

TEST_F(MatchBarsJourney, EachNumberDriftsItsOwnWayFromWhereTheHitLanded) {
    EnterStore();
    // The turn's message must be gone first, so that it does not lie over the numbers under test.
    Await([] { return !IsShown("Toptip"); });
    const HeroComponent& hero = *Match().QueryHeroByUserId(userId);
    const Ref<Camera> camera = BattleSceneComponent::Instance()->WorldCamera;
    // Three hits with a plain number only and one with a lightning part as well make the five
    // labels expected below.
    for (const float dian : {0.0f, 0.0f, 0.0f, 30.0f}) {
        const auto hit = std::make_shared<Action>();
        hit->Type = ActionType::BeHit;
        hit->TargetId = hero.Vo->Id;
        hit->OriHp = 1000;
        hit->CurHp = 400;
        hit->DianDamage = dian;
        Dispatch(EventConst::NewBubble, {hit, camera, hero.Owner().Position()});
        Steps(2);
    }
    // Where each label stood last while in use, which is where its drift ended.
    std::map<const Node*, Vec2> ends;
    for (int frame = 0; frame < 120; ++frame) {
        for (const Ref<Node>& value : FindAll("BubblesPool/Value")) {
            const Node& label = *value->Parent();
            // A label at rest in the pool is scaled to nothing and is skipped, so the entry keeps
            // the last position from its time in use.
            if (label.LocalScale().x > 0) ends[&label] = label.AnchoredPosition();
        }
        if (frame == 25) Shot("numbers");
        Step();
    }

    const Ref<Canvas> canvas = UIHelper::FindRootCanvas(Find("BubblesPool"), 100);
    // The landing point is converted to the canvas of the numbers, so that it can be subtracted
    // from the labels' positions.
    const Vec2 landed =
        UIHelper::WorldPositionOnUI(camera, hero.Owner().Position(), canvas->Owner(), canvas->worldCamera);
    std::set<std::pair<float, float>> drifts;
    for (const auto& [label, end] : ends) {
        // The fourth hit's lightning damage is 30, so that text tells the lightning part from the
        // plain numbers.
        const bool dian = label->Get<Text>("Value").GetText() == "30";
        SCOPED_TRACE(dian ? "the lightning part" : "a plain number");
        // A plain number starts higher and rises; the lightning part falls from where the hit landed.
        const Vec2 drift = end - landed - Vec2{0, dian ? 0.0f : 50.0f};
        // A plain label that ends 20 right of the landing point and 180 above it has a drift of
        // (20, 130), since 50 is its higher start; 130 lies within 110 to 158. The lightning part
        // covers half that distance, 55 to 79, and downwards.
        EXPECT_GE(drift.x, -100);
        EXPECT_LE(drift.x, 99);
        EXPECT_GE(std::abs(drift.y), dian ? 55 : 110);
        EXPECT_LE(std::abs(drift.y), dian ? 79 : 158);
        EXPECT_EQ(drift.y > 0, !dian);
        drifts.emplace(drift.x, drift.y);
    }
    EXPECT_EQ(ends.size(), 5u);
    // At least two labels must differ; asking for all to differ could fail by chance.
    EXPECT_GT(drifts.size(), 1u);
}

TEST_F(MatchBarsJourney, NamesStayClearOfTheTurnsMessageAndInFrontOfTheNumbers) {
    EnterStore();
    AwaitShown("ToptipManager/Toptip");
    Wait(0.5);
    const auto message = ShownPart(*Find("ToptipManager/Toptip"));
    // The message is measured below, so the test stops here if it is not on the screen.
    ASSERT_TRUE(message);
    for (const char* covered : {"NameTag/Name", "ReadyPlace/Ready", "UIStoreView/Card2"}) {
        // The covered node must be visible as well, because value() throws when there is no shown
        // part.
        EXPECT_FALSE(Overlap(*message, ShownPart(*Find(covered)).value())) << "the message covers " << covered;
    }

    Tap("ReadyPlace/Ready");
    AwaitShown("StatusBar/Group", kLongestPhaseSeconds);
    Await([] { return IsShown("BubblesPool/Value"); });
    const int numbers = Find("BubblesPool")->SiblingIndex();
    // Without this the loop below would pass with no name tags at all.
    ASSERT_FALSE(FindAll("NameTag").empty());
    // A later sibling is drawn over an earlier one, so a higher index puts the names in front.
    for (const Ref<Node>& tag : FindAll("NameTag")) EXPECT_GT(tag->SiblingIndex(), numbers);
}

TEST_F(MatchBarsJourney, RejoinsAFightWithThePlayerListOpen) {
    EnterStore();
    // The genre is remembered before the restart, to show at the end that the purchase was
    // restored with the fight.
    const std::string genreId = Buy(1).Genre().front();
    Tap("ReadyPlace/Ready");
    AwaitStatus(BattleStatus::Battle);
    // Taken from the test clock, which runs on through the restart, so it measures how far the
    // fight has gone by now.
    const double fightBegan = clock.seconds;
    Restart();
    LogIn();
    DismissNotices();
    AwaitShown("UIUsersInBattleView/Player", kLongestPhaseSeconds);
    AwaitShown("StatusBar/Group");
    EXPECT_EQ(TextOf(kMoney), std::to_string(OnServer().money));
    EXPECT_FALSE(IsShown("ReadyPlace/Ready"));
    AwaitShown("BubblesPool/Value", 5);
    // Logging in again has taken several seconds. The server's times are whole seconds.
    constexpr double kFramesPerSecond = 30;
    // Frames divided by 30 give the replayed seconds: frame 240 is 8 seconds, which passes if
    // between 6 and 10 have gone by since the fight began.
    EXPECT_NEAR(BattleSimulator::Instance().ReplayedFrame() / kFramesPerSecond, clock.seconds - fightBegan, 2);
    Shot("players-rejoined");
    TapGenre(genreId);
    EXPECT_TRUE(IsShown("GenreView/CardInGenre"));
}

TEST_F(MatchBarsJourney, AnnouncesTheAwardOfALuckyCardOnly) {
    Rules().mode = 7;
    Rules().startingMoney = 1000;
    EnterStore();
    // The lucky genre is chosen for each player by the match, so it has to be asked for; value()
    // ends the test if there is none.
    const std::string lucky = Match().ExtraAs<Extra7>()->QueryLuckyGenre(userId).value();
    const auto announced = [] { return Find("Toptip") && TextOf("ToptipManager").find("幸运") != std::string::npos; };
    // Finds the first card in the server's table that has the lucky genre or, for false, the first
    // that lacks it. The pointer leads into that shared table, just as an offer's card does.
    const auto cardWhere = [&](bool isLucky) {
        return &*std::ranges::find_if(servers.Shared().tables.cards, [&](const Servers::CardRow& card) {
            return (std::ranges::count(card.genres, lucky) > 0) == isLucky;
        });
    };
    // Only the server's offers are changed, so slot 1 is sure to give an ordinary card and slot 2
    // a lucky one, whatever the client was dealt.
    OnServer().offers[0].card = cardWhere(false);
    OnServer().offers[1].card = cardWhere(true);
    Buy(1);
    // Expected to run out: five seconds without an announcement after the ordinary card.
    EXPECT_FALSE(WaitUntil(announced, 5));
    Buy(2);
    EXPECT_TRUE(WaitUntil(announced, 5));
}

struct ModeCase {
    int id;
    const char* personalLine;  // a part of it; null for none
};

// Takes the mode's id for the rules and the text to look for from each ModeCase.
class ModePopupJourney : public MatchBarsJourney, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModePopupJourney, TellsThePlayerTheirPartInTheMode) {
    const ModeCase mode = GetParam();
    Rules().mode = mode.id;
    EnterAndAwaitModePopup();
    // The store is open behind the popup already.
    EXPECT_TRUE(IsShown("UIStoreView"));
    EXPECT_EQ(TextOf("UIModeView/Mode/Name"), ModeConst::GetMode(mode.id).name);
    // Stops on a mismatch, as the text below can be read only when the line is there.
    ASSERT_EQ(IsShown("UIModeView/Personal"), mode.personalLine != nullptr);
    if (mode.personalLine) {
        EXPECT_NE(TextOf("UIModeView/Personal").find(mode.personalLine), std::string::npos);
    }

    // The touch starts the closing slide, and its release opens the popup again.
    Tap("Top/Mode");
    Wait(1);
    Shot(fmt::format("mode-{}", mode.id));
    const auto panel = ShownPart(*Find("UIModeView/Panel"));
    ASSERT_TRUE(panel);
    // The message of the turn shows at the same time.
    const auto message = ShownPart(*Find("ToptipManager/Toptip"));
    ASSERT_TRUE(message);
    // The popup and the turn's message are up together, so neither may cover the other.
    EXPECT_FALSE(Overlap(*panel, *message));
    // Nothing is tapped here: the popup that was opened again must close by itself.
    Await([] { return !Find("UIModeView"); }, 5);
}

// Mode 5 is the case without a personal line. For mode 0 a colon is all that is asked of the line.
// The mode's id becomes the name of its test.
INSTANTIATE_TEST_SUITE_P(Modes, ModePopupJourney,
                         ::testing::Values(ModeCase{0, ":"}, ModeCase{1, "死敌: "}, ModeCase{2, "本局身份: "},
                                           ModeCase{5, nullptr}, ModeCase{7, "幸运流派:"}),
                         [](const auto& mode) { return std::to_string(mode.param.id); });

}  // namespace
}  // namespace Yoln::Testing
