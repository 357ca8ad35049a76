/*
 * Walks the client through login, team room, match and end screens against servers that run in the
 * same process. The servers read the test's clock and are polled after each frame, so any wait or
 * tap also lets them answer. The constructor writes their addresses into an overlay of the content
 * before the engine starts. The steps build on one another: each expects the screen that the one
 * before it left, and throws if the next does not appear.
 */
#include "support/game/Journey.h"

#include <thread>

#include "app/GameComponents.h"
#include "battle/BattleSimulator.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "net/socket/SfsMgr.h"
#include "net/socket/SocketMgr.h"
#include "servers/battle/Entrant.h"
#include "servers/lobby/LobbyServer.h"

namespace Yoln::Testing {
namespace {

/// Long enough for the home scene's templates to arrive and its first requests to be answered.
constexpr double kSettleSeconds = 1.5;
constexpr double kLongestStepSeconds = 60;
constexpr double kLongestPhaseSeconds = 90;

BattleSimulator& Match() {
    return BattleSimulator::Instance();
}

// Merges at the top level only: a key in `changes` replaces its whole value, nested objects
// included, and the other keys stay.
void ChangeRecord(AssetOverlay& assets, std::string_view archive, const std::string& name,
                  const nlohmann::json& changes) {
    auto record = nlohmann::json::parse(assets.ReadEntry(archive, name + ".bytes"));
    record.update(changes);
    assets.WriteEntry(archive, name + ".bytes", record.dump());
}

}  // namespace

const double Journey::kNoticedWithinSeconds = std::chrono::duration<double>(SocketMgr::kSilenceLimit).count() + 5;

// The overlay is made while options.assetsDir still names the built content; only then is the
// engine pointed at the overlay.
Journey::Journey()
    : servers([this] { return Servers::Time(Servers::Duration(clock.UnixMilliseconds())); }),
      assets(options.assetsDir) {
    servers.Options().utcOffset = std::chrono::seconds(clock.utcOffsetSeconds);
    options.assetsDir = assets.Path();
    ChangeRecord(assets, "Builtin", "CDNAssets", {{"Root", servers.ApiBase() + "/"}});
    ChangeRecord(assets, "Configs/Network_local", "Network_local",
                 {{"ApiBase", servers.ApiBase()}, {"m_lobbyConf", nlohmann::json::parse(servers.LobbyList())}});
}

void Journey::StartEngine() {
    EngineTest::StartEngine();
    RegisterGameComponents();
    Scenes::Load("LoginScene");
}

// Overrides the step that the waits and touches of the base class use, so none of them can leave
// the servers behind.
void Journey::Step(bool draw) {
    EngineTest::Step(draw);
    PollServers();
}

void Journey::PollServers() {
    // Game time races ahead of real time, so a busy kernel is given its turn to deliver what each side has sent.
    std::this_thread::yield();
    servers.Poll();
}

void Journey::SignUp(Player player) {
    // The account is tied to the device's id, so the client is known to the servers when it logs
    // in.
    const std::string openId = Host::DeviceId();
    userId = player == Player::Veteran ? servers.AddVeteran(openId) : servers.AddNewcomer(openId);
}

void Journey::LogIn(Player player) {
    // After a restart the same account logs in again, and `player` then has no effect.
    if (userId.empty()) SignUp(player);
    AwaitShown(kLoginButton);
    Tap(kLoginButton);
    Await([] { return Scenes::CurrentName() != "LoginScene"; });
    Wait(kSettleSeconds);
}

void Journey::GoHome() {
    LogIn();
    DismissNotices();
    AwaitShown("UIHomeBattleView/Battle");
    Wait(kSettleSeconds);
}

void Journey::DismissNotices() {
    // Waits for the first notice, since the loop would otherwise end before it had opened. Each
    // tap then closes or turns a page until none is left.
    AwaitShown("UIBulletinView");
    while (Find("UIBulletinView")) Tap("UIBulletinView/Page");
}

void Journey::EnterTeamRoom() {
    Tap("UIHomeBattleView/Battle");
    Await([] { return SfsMgr::Instance().LastJoinedRoom() && IsShown("UIHomeBattleView/Back"); });
}

// Changes the teams directly on the lobby server, with no second client. The user must already be
// in a team, so EnterTeamRoom comes first.
std::string Journey::AddReadyTeamMate() {
    const std::string mateId = servers.AddVeteran("team-mate");
    auto& teams = servers.Running().Lobby().Hall().AllTeams();
    teams.Join(*teams.Find(userId), Servers::Entrant::OfAccount(servers.Shared(), mateId));
    teams.SetStatus(mateId, Servers::MemberStatus::Ready);
    // The roster's push reaches the page.
    Wait(1);
    return mateId;
}

void Journey::FindMatch() {
    Tap("UIHomeBattleView/StartMatch");
    AwaitShown("UIHomeBattleView/Heroes/Hero/Video", kLongestStepSeconds);
}

void Journey::ChooseAndLoad() {
    Tap("UIHomeBattleView/Heroes/Hero");
    Tap("UIHomeBattleView/ConfirmHero");
    AwaitShown("UIHomeBattleView/Modes/Mode", kLongestStepSeconds);
    Tap("UIHomeBattleView/Modes/Mode");
    Tap("UIHomeBattleView/Modes/Vote");
    Await([] { return !Find("HomeUI"); }, kLongestStepSeconds);
}

void Journey::EnterMatch() {
    EnterTeamRoom();
    FindMatch();
    ChooseAndLoad();
}

void Journey::PlayMatch() {
    constexpr int kMostTurns = 20;
    constexpr double kOpeningSeconds = 8;
    EnterMatch();
    Wait(kOpeningSeconds);
    // The ranking is checked before each turn, so a match that is already decided is not played
    // on.
    for (int turn = 0; turn < kMostTurns && !IsRanked(); ++turn) PlayTurn();
    if (!IsRanked()) throw std::runtime_error(fmt::format("The match went on for {} turns", kMostTurns));
}

// Chooses equipment if it is on offer, refreshes the store, buys a card, reports ready and sees
// the fight through. The caller's function runs once the battle status is reached.
void Journey::PlayTurn(const std::function<void()>& duringFight) {
    if (IsShown("UIEquipmentView/Item")) {
        Tap("UIEquipmentView/Item");
        AwaitShown("ReadyPlace/Ready", kLongestPhaseSeconds);
    }
    Tap("UIStoreView/Refresh");
    Tap("UIStoreView/Card1");
    // The purchase must have arrived before the player reports ready.
    Await([] { return !Match().MyUser()->CardVos.empty(); });
    Tap("ReadyPlace/Ready");
    Await([] { return Match().Status() == R::BattleStatus::Battle; }, kLongestPhaseSeconds);
    if (duringFight) duringFight();
    // A fight leads to the ranking, to a choice of equipment or to the next preparation, and any
    // of them ends the turn.
    Await([] { return IsRanked() || IsShown("UIEquipmentView/Item") || IsShown("ReadyPlace/Ready"); },
          kLongestPhaseSeconds);
    Wait(1);
}

bool Journey::IsRanked() {
    return IsShown("UIBattleResultView/Continue");
}

void Journey::TapThroughToHome() {
    // The order decides: if several are shown, the first in this list is tapped.
    constexpr std::array kWaysOn{"UIOpenBoxView/Confirm",       "UIOpenBoxView/Strike",
                                 "UIHomeLostWinView/GiveUp",    "UIBattleFinishedView/OpenBox",
                                 "UIBattleFinishedView/Quit",   "UIDuanweiView/Next",
                                 "UIBattleResultView/Continue", "UIBulletinView/Page"};
    for (int taps = 0; taps < 30; ++taps) {
        // Gives each screen time to open, so up to 30 rounds take at least 90 s of game time
        // before it gives up.
        Wait(3);
        const auto way = std::ranges::find_if(kWaysOn, [](const char* path) { return IsShown(path); });
        if (way != kWaysOn.end()) {
            Tap(*way);
        } else if (IsShown("UIHomeBattleView/Battle") || Scenes::CurrentName() == "BattleScene") {
            return;
        }
    }
    throw std::runtime_error("The end screens did not lead home");
}

void Journey::Restart() {
    StopEngine();
    StartEngine();
}

void Journey::ChangeBuildSettings(const nlohmann::json& changes) {
    ChangeRecord(assets, "Builtin", "V", changes);
}

void Journey::Await(const std::function<bool()>& condition, double mostSeconds, std::source_location caller) {
    if (WaitUntil(condition, mostSeconds)) return;
    throw std::runtime_error(fmt::format("{}:{}: waited {} s in vain", caller.file_name(), caller.line(), mostSeconds));
}

void Journey::AwaitShown(std::string_view path, double mostSeconds, std::source_location caller) {
    // Hands on the caller's place, so that the message names the line that waited and not this
    // one.
    Await([path] { return IsShown(path); }, mostSeconds, caller);
}

}  // namespace Yoln::Testing
