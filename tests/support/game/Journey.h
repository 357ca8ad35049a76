#pragma once

#include <nlohmann/json.hpp>
#include <source_location>

#include "core/Prelude.h"
#include "support/engine/EngineTest.h"
#include "support/game/AssetOverlay.h"
#include "support/servers/TestServers.h"

namespace Yoln::Testing {

/// The real client and the local servers in one process, over loopback sockets, on one stepped clock. The client is
/// launched, but has not run a frame, when the test begins.
///
///     TEST_F(MailJourney, ClaimsAnAttachment) {
///         SignUp();
///         servers.ChangeAccount(userId, [](Servers::Account& account) { account.gold = 0; });
///         LogIn();
///         Tap("HomeUI/Mail");
///         Await([&] { return StoredAccount().gold > 0; });
///     }
///
/// A reply takes a few frames, and how many varies: `Await` what it should bring instead of counting them.
class Journey : public EngineTest {
protected:
    enum class Player { Veteran, Newcomer };

    static constexpr const char* kLoginButton = "LoginScene/Login/Button";
    /// A server that falls silent is given up within the limit of its silence, and the dialog opens soon after.
    static const double kNoticedWithinSeconds;

    Journey();

    void StartEngine() override;
    void Step(bool draw = false) override;
    /// Lets the servers hear and answer what the client has sent, as `Step` does after each frame.
    void PollServers();

    /// Makes this device's account on the servers, so that it can be changed before the login. Sets `userId`.
    void SignUp(Player player = Player::Veteran);
    /// Taps the login button and waits for the home scene to build itself. Signs up first unless that has been done.
    void LogIn(Player player = Player::Veteran);
    /// Logs in as a veteran and taps through the notices to the idle home page.
    void GoHome();
    void DismissNotices();
    /// From the idle page to the team room, with the lobby joined.
    void EnterTeamRoom();
    /// Brings a new veteran into the player's team, ready to play, from the team room. Answers its user id.
    std::string AddReadyTeamMate();
    /// From the team room to the hero choice.
    void FindMatch();
    /// From the hero choice, through the vote and the loading bar, to the first buying phase.
    void ChooseAndLoad();
    /// All of the above, from the idle page. `servers.Options().match` shapes the match.
    void EnterMatch();
    /// From the idle page, through a match in which the player buys a card each turn, to its result. Throws unless the
    /// player is ranked within 20 turns.
    void PlayMatch();
    /// Takes the equipment if offered, buys a card, fights and waits for the next phase or the ranking. `duringFight`
    /// runs once the fight has begun.
    void PlayTurn(const std::function<void()>& duringFight = {});
    /// Whether the match is over for the local player, whose ranking is shown.
    static bool IsRanked();
    /// Through whichever end screens and notices come, to the idle home page or into a match rejoined.
    void TapThroughToHome();
    /// Quits the client and launches it again on the same device. The servers run on.
    void Restart();
    /// Changes the build's settings for the next launch.
    void ChangeBuildSettings(const nlohmann::json& changes);
    /// A tablet's screen, wider than the reference one. For a fixture's constructor.
    void UseWideScreen() {
        options.width = 1800;
        options.height = 2300;
    }

    /// Steps until the condition holds. If that much game time passes first, throws, which ends the test.
    void Await(const std::function<bool()>& condition, double mostSeconds = 20,
               std::source_location caller = std::source_location::current());
    void AwaitShown(std::string_view path, double mostSeconds = 20,
                    std::source_location caller = std::source_location::current());

    Servers::Account StoredAccount() const { return servers.AccountOf(userId); }

    Servers::TestServers servers;
    /// The client's content, whose settings name the ports of `servers`.
    AssetOverlay assets;
    std::string userId;
};

}  // namespace Yoln::Testing
