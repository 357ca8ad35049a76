/*
 * Plays the part of the battle server for one real client. The constructor makes an account on the
 * real servers and opens a zone with a single room, which reads the fixture's players and answers
 * by reference, so a test can change both between steps. Each step polls the real servers, then
 * the scripted zone, and runs a client frame last. A test normally joins first, then drives the
 * client by room variables and pushes, each followed by a few frames so that the client has
 * handled one before the next goes out.
 */
#include "support/game/MatchTest.h"

#include <array>
#include <utility>

#include "core/util/FpsHelper.h"
#include "engine/scene/Scenes.h"
#include "net/NetworkConfig.h"
#include "net/login/LoginMgr.h"
#include "servers/common/Refused.h"
#include "servers/zone/Zone.h"

namespace Yoln::Testing {
namespace {

constexpr const char* kRoomName = "Scripted";
/// For a message to cross the socket, and for the events that its handler sends to arrive in turn.
constexpr int kFramesToHear = 3;

// Works on its own copy of `object`. A key in `changes` replaces the default of the same name and
// a new key is added, so `{turn: 1, status: Ready}` with `{turn: 3}` gives turn 3, still Ready.
Sfs::Object With(Sfs::Object object, const Sfs::Object& changes) {
    for (const auto& [key, value] : changes) object.Put(key, value);
    return object;
}

/// The commands of the in-battle screens, which a test answers.
constexpr std::array kScreenCommands{"Cmd_BuyCard", "Cmd_RefreshCardPool", "Cmd_SelectEquipment",
                                     "Cmd_RefreshEquipmentPool", "Cmd_GuideCmd"};

// Holds references, not copies, so both containers must outlive the room. The fixture declares
// them before `_script`, which is therefore destroyed first.
class ScriptedRoom final : public Servers::Room {
public:
    ScriptedRoom(const std::vector<Sfs::Object>& players, const std::map<std::string, Sfs::Object>& answers)
        : Room(kRoomName, "SIMULATE", 8), _players(players), _answers(answers) {
        for (const char* command : {"Cmd_CreateUser", "Cmd_UsersSync", "Cmd_UserSync"})
            On(command, &ScriptedRoom::Tell);
        // Registers one instantiation of `Answer` for each entry of `kScreenCommands`: index 0
        // gives `Answer<0>`, which looks up "Cmd_BuyCard". A command added to the array needs no
        // other change here.
        [this]<std::size_t... command>(std::index_sequence<command...>) {
            (On(kScreenCommands[command], &ScriptedRoom::Answer<command>), ...);
        }
        (std::make_index_sequence<kScreenCommands.size()>());
    }

    using Room::SetVariables;

private:
    // One reply serves all three commands, carrying both the whole list and a single user.
    // `players` must not be empty, and its first element is the one told as "user", so the local
    // player belongs in front.
    Sfs::Object Tell(const std::string&, const Sfs::Object&) {
        return {{"success", "ok"},
                {"genresValid", Sfs::Array{"g1", "g2"}},
                {"genresInvalid", Sfs::Array{"g3"}},
                {"users", Sfs::Array::From(_players)},
                {"user", _players.front()}};
    }

    template <std::size_t command>
    Sfs::Object Answer(const std::string&, const Sfs::Object&) {
        // Looked up when the command arrives, so an answer can be set or replaced between two
        // requests. The same answer is given again until the test changes it.
        const auto answer = _answers.find(kScreenCommands[command]);
        Servers::Require(answer != _answers.end(), "the test gives no answer");
        return answer->second;
    }

    const std::vector<Sfs::Object>& _players;
    const std::map<std::string, Sfs::Object>& _answers;
};

}  // namespace

class MatchTest::Script final : public Servers::Zone {
public:
    Script(Servers::World& world, const std::vector<Sfs::Object>& players,
           const std::map<std::string, Sfs::Object>& answers)
        : Zone(0, world, "2"), room(players, answers) {
        On("Cmd_UpdateUserDetailToBattle", [](const std::string&, const Sfs::Object&) { return Sfs::Object(); });
        Open(room);
    }

    void Poll(bool listening) {
        if (listening) Receive();
        Flush();
    }

    using Zone::Cut;

    ScriptedRoom room;
};

// The initialisers depend on the order of the members in the class: `servers` must exist before
// the account is added and before its world is lent to the script.
MatchTest::MatchTest()
    : servers([this] { return Servers::Time(std::chrono::milliseconds(clock.UnixMilliseconds())); }),
      _myId(servers.AddVeteran("device")),
      _script(std::make_unique<Script>(servers.Shared(), players, answers)) {
    // Runs in the body because `Player` needs `_myId`. The room already refers to `players`, so it
    // sees these four.
    for (int seat = 0; seat < 4; ++seat) players.push_back(Player(seat));
}

// Defined here, where `Script` is complete, because destroying the `unique_ptr` needs the whole
// type.
MatchTest::~MatchTest() = default;

void MatchTest::StartEngine() {
    GameTest::StartEngine();
    const Servers::World& world = servers.Shared();
    NetworkConfig::SetInstance({servers.ApiBase(), {}, world.zonePassword, world.roomPassword});
    // The login is put in place by hand: no login request is made, and only the user id is filled
    // in.
    LoginMgr::Instance().InfoVo = std::make_shared<UserInfoVO>();
    LoginMgr::Instance().InfoVo->user_id = _myId;
    FpsHelper::Instance().Init();
}

// The servers go first so that what they send can reach the client in the same step. What the
// client sends during its frame is read in the next step at the earliest.
void MatchTest::Step(bool draw) {
    servers.Poll();
    _script->Poll(listening);
    GameTest::Step(draw);
}

std::string MatchTest::UserId(int seat) const {
    return seat == 0 ? _myId : fmt::format("user{}", seat);
}

std::string MatchTest::HeroId(int seat) {
    return fmt::format("hero{}", seat);
}

// Turns a missing player into an exception that names the seat, instead of dereferencing null.
UserVo& MatchTest::UserAt(int seat) const {
    const UserVoPtr player = Match().QueryUser(UserId(seat));
    if (!player) throw std::out_of_range(fmt::format("nobody is in seat {}", seat));
    return *player;
}

// `seat ^ 1` pairs neighbours: 0 with 1, 2 with 3. Seat 3 thus gets "user2" in "5", false in "7"
// and the hero "hero3". `heroChanges` goes into the hero before `changes` is applied to the
// player, so a "4" in `changes` replaces the whole hero, along with those edits.
Sfs::Object MatchTest::Player(int seat, const Object& changes, const Object& heroChanges) const {
    const Object hero{{"0", HeroId(seat)}, {"1", fmt::format("h{}", seat + 1)}, {"2", kHeroHp}, {"18", kHeroHp}};
    return With({{"0", UserId(seat)},
                 {"1", fmt::format("Player{}", seat)},
                 {"2", ""},
                 {"23", "senlin"},
                 {"4", With(hero, heroChanges)},
                 {"5", UserId(seat ^ 1)},
                 {"6", seat},
                 {"7", seat % 2 == 0},
                 {"8", kPlayerHp}},
                changes);
}

Sfs::Object MatchTest::Act(ActionType type, int from, int target, const Object& members) {
    return With({{"0", static_cast<int>(type)}, {"4", HeroId(from)}, {"5", HeroId(target)}, {"29", -1}}, members);
}

// `Hit(0, 1, 400)` names hero0 in "4" and hero1 in "5", with 1000 in "9" and 400 in "10". "9" is
// `kHeroHp` even for a hero made with other values.
Sfs::Object MatchTest::Hit(int from, int target, float hpLeft) {
    return Act(ActionType::BeHit, from, target, {{"9", kHeroHp}, {"10", hpLeft}});
}

// `Frames(3, {{2, a}})` gives frames 1, 2 and 3, of which only the second has a "1" member.
// Actions listed under a number outside 1 to `count` are left out.
Sfs::Array MatchTest::Frames(int count, const std::map<int, Array>& actions) {
    Array frames;
    for (int num = 1; num <= count; ++num) {
        Object frame{{"0", num}};
        if (actions.contains(num)) frame.Put("1", actions.at(num));
        frames.Add(frame);
    }
    return frames;
}

// In milliseconds, counted from the clock at the moment of the call: `In(30)` is now plus 30000.
// Steps run afterwards eat into that time.
double MatchTest::In(int seconds) const {
    return static_cast<double>(clock.UnixMilliseconds()) + seconds * 1000;
}

void MatchTest::Join(const Object& variables) {
    // Up to four players give "FourBuild", five or six "SixBuild", and more "EightBuild". A test
    // can still override it through `variables`.
    const char* unlock = players.size() > 6 ? "EightBuild" : players.size() > 4 ? "SixBuild" : "FourBuild";
    _script->room.SetVariables(With({{"roomType", 0},
                                     {"createAt", 1234.9},
                                     {"turn", 1},
                                     {"nextStepTime", 0.0},
                                     {"status", "Ready"},
                                     {"extra", Array()},
                                     {"unlock", unlock}},
                                    variables));
    // Listening starts before the join is requested, so the event can't slip by. The list is new
    // for each call, so an earlier join doesn't satisfy the wait.
    const auto& joined = Record(EventConst::BattleRoomJoined);
    Match().JoinRoom(_script->Description(), kRoomName);
    if (!WaitUntil([&] { return !joined.empty(); })) throw std::runtime_error("the room was not joined");
}

void MatchTest::JoinBattleScene(const Object& variables) {
    Join(variables);
    Scenes::Load("BattleScene");
    if (!WaitUntil([] { return static_cast<bool>(Find("MainUI")); })) throw std::runtime_error("no main interface");
}

void MatchTest::Set(const Object& variables) {
    _script->room.SetVariables(variables);
    Steps(kFramesToHear);
}

// Ends only the local player's connection to the scripted zone; the real servers are not touched.
void MatchTest::CutConnection() {
    _script->Cut(_myId, Sfs::DisconnectReason::Unknown);
    Steps(kFramesToHear);
}

void MatchTest::Push(const std::string& message, const Object& data) {
    _script->room.Push(_myId, message, data);
    Steps(kFramesToHear);
}

// Three messages in a fixed order, each given `kFramesToHear` frames before the next. The pairing
// is sent from `players` as it stands now, so changes made since the join are included. The status
// and the frames travel in one call, so that the new status comes with its own frames.
void MatchTest::StartFight(const Array& frames) {
    Set({{"status", "GoFighting"}});
    Push("ReadyBeforeBattle", {{"users", Array::From(players)}});
    Set({{"status", "Battle"}, {"frames", frames}});
}

void MatchTest::Fight(const Array& frames) {
    // Recorded before the fight starts, because a short replay could finish within the frames that
    // `StartFight` itself steps through.
    const auto& finished = Record(EventConst::TurnFinished);
    StartFight(frames);
    if (!WaitUntil([&] { return !finished.empty(); }, 60)) throw std::runtime_error("the turn did not finish");
}

}  // namespace Yoln::Testing
