#pragma once

#include <memory>

#include "battle/BattleSimulator.h"
#include "battle/actors/HeroComponent.h"
#include "core/events/EventMgr.h"
#include "support/game/GameTest.h"
#include "support/servers/TestServers.h"

namespace Yoln::Testing {

/// A logged-in client, and a battle room over a real socket whose every word the test dictates.
///
/// Players are known by their seats. Seat 0 is the local player; seats 0 and 1 fight each other at home 0, seats 2 and
/// 3 at home 2, and so on.
class MatchTest : public GameTest {
protected:
    using Object = Sfs::Object;
    using Array = Sfs::Array;

    static constexpr float kHeroHp = 1000;
    static constexpr int kPlayerHp = 20;

    MatchTest();
    ~MatchTest() override;

    void StartEngine() override;
    void Step(bool draw = false) override;

    std::string UserId(int seat) const;
    static std::string HeroId(int seat);
    /// The wire form of a player and its hero, with some members changed.
    Object Player(int seat, const Object& changes = {}, const Object& heroChanges = {}) const;
    static Object Act(ActionType type, int from, int target, const Object& members = {});
    static Object Hit(int from, int target, float hpLeft);
    /// Frames 1 to `count`, with these actions in those that are listed.
    static Array Frames(int count, const std::map<int, Array>& actions = {});

    /// Joins a room of `players` in turn 1, status Ready, but for these variables.
    void Join(const Object& variables = {});
    /// The same, then loads the battle scene and returns once its main interface is there.
    void JoinBattleScene(const Object& variables = {});
    /// These return once the client and its listeners have heard.
    void Set(const Object& variables);
    void Push(const std::string& message, const Object& data);
    /// Closes the connection, as a server that went away.
    void CutConnection();
    /// Pairs `players` up and sets the status Battle with these frames, which have begun to play on return.
    void StartFight(const Array& frames);
    /// The same, to the end of the replay.
    void Fight(const Array& frames);
    /// The value of "nextStepTime" for a step that ends in that many seconds.
    double In(int seconds) const;

    static BattleSimulator& Match() { return BattleSimulator::Instance(); }
    UserVo& UserAt(int seat) const;
    static HeroComponent& HeroAt(int seat) { return *Match().QueryHero(HeroId(seat)); }

    /// A list that the event's payloads are added to from now on; for an event without one, `true`.
    template <class Payload>
    const auto& Record(Event<Payload> event) {
        const auto heard = std::make_shared<std::vector<std::conditional_t<std::is_void_v<Payload>, bool, Payload>>>();
        Node& ear = Node::Create("Ear");
        ear.MakePersistent();
        if constexpr (std::is_void_v<Payload>) {
            Listen(event, ear, [heard] { heard->push_back(true); });
        } else {
            Listen(event, ear, [heard](const Payload& payload) { heard->push_back(payload); });
        }
        return *heard;
    }

    /// What the room answers when asked for its players; four to begin with.
    std::vector<Object> players;
    /// What the room answers to the commands of the screens, by name; it refuses those without an answer.
    std::map<std::string, Object> answers;
    /// While false the room reads nothing, so that requests wait for replies that do not come; variables and pushes
    /// still go out.
    bool listening = true;
    /// The real servers, for accounts and for tests that want a real match.
    Servers::TestServers servers;

private:
    class Script;

    std::string _myId;
    std::unique_ptr<Script> _script;
};

}  // namespace Yoln::Testing
