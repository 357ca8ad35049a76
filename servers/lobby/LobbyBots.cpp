/*
 * Plays other users in the lobby: bots post remarks and invitations, found or join teams and
 * answer team chat. Nothing here blocks; whatever comes later is put on `_timers` by `After` and
 * runs from `Update`, which must therefore be called regularly. A timer is not cancelled when
 * things change, so timers carry ids rather than pointers, and `Lead`, `JoinTeamOf` and `TeamChat`
 * look the team up anew.
 */
#include "servers/lobby/LobbyBots.h"

#include <fmt/format.h>

namespace Yoln::Servers {
namespace {

constexpr std::array kWorldRemarks{
    "有人一起组队吗？",         "刚才那把金卡来得太及时了！", "毒流到底怎么克制啊？",
    "记得存钱吃利息，很重要。", "今晚七点赏金对决见！",       "连胜断了，心痛……",
    "新人求带，保证不坑。",     "闪避流今天手感火热。",       "宝箱开出英雄碎片了，开心！"};
constexpr std::array kTeamRemarks{"好的！", "我准备好了。", "房主开始游戏吧！", "这把一起加油！"};

constexpr Duration kFirstPostDelay = 15s;
constexpr Duration kPostInterval = 75s;
constexpr Duration kReadyDelay = 1500ms;
/// How long a bot waits in someone's team, and how long it is then away before it leaves.
constexpr Duration kMemberPatience = 2min;
constexpr Duration kAwayTime = 8s;
/// How long a bot leader waits for a guest to get ready, and how long its team lasts.
constexpr Duration kLeaderPatience = 45s;
constexpr Duration kTeamLifetime = 100s;
constexpr Duration kLeaderPause = 1s;

}  // namespace

void LobbyBots::Chat(const std::string& text) {
    _lobby.Announce("WorldChat", Entrant::NewBot(_world, {}).Chat(text));
}

std::string LobbyBots::Recruit(const std::string& userId) {
    const RoomTypeRow& type = _world.tables.roomTypes.Get(_world.accounts.Find(userId).value().standing.scene);
    const Entrant bot = Entrant::NewBot(_world, {});
    const Team& team = _teams.Found(bot, type.id);

    const int genres = static_cast<int>(type.genres.size());
    const Sfs::Object invitation{
        {"uid", bot.userId}, {"code", team.code}, {"rs", type.size}, {"gs", genres}, {"rgs", type.size}};
    Sfs::Object post = bot.Chat(fmt::format("参与1/{}  流派{}/{}", type.size, genres, type.size));
    // Only this user gets the post, although it goes out as world chat. Key "t" is also what
    // `LobbyRoom::OnChat` looks for to recognise a recruitment post.
    _lobby.Push(userId, "WorldChat", post.Put("t", invitation.ToJson()));
    Lead(bot.userId, _world.Now(), _world.Now());
    return bot.userId;
}

// Runs once a second as a chain of timers, which ends when the bot has no team or gives it up.
// `foundedAt` stays fixed, while `aloneUntil` moves along as long as the bot is by itself, so its
// patience starts with the first guest. One who comes after 30 s and does not get ready is kicked
// at about 75 s, before the team's 100 s are over.
void LobbyBots::Lead(const std::string& botId, Time foundedAt, Time aloneUntil) {
    Team* team = _teams.Find(botId);
    if (!team) return;
    const Time now = _world.Now();
    const auto dawdler =
        std::ranges::find_if(team->members, [](const Member& member) { return member.status != MemberStatus::Ready; });
    if (team->members.size() == 1) aloneUntil = now;

    // Tested before the lifetime, so a team that is ready is not disbanded for its age.
    if (team->members.size() > 1 && dawdler == team->members.end()) {
        _teams.StartMatching(*team);
    } else if (now >= foundedAt + kTeamLifetime) {
        return _teams.Leave(botId);
    } else if (now >= aloneUntil + kLeaderPatience) {
        // `dawdler` points at a member here: a lone bot has just reset `aloneUntil`, and a team
        // with all ready took the first branch.
        _teams.Kick(dawdler->userId);
    }
    After(kLeaderPause, [=, this] { Lead(botId, foundedAt, aloneUntil); });
}

std::optional<std::string> LobbyBots::JoinTeamOf(const std::string& userId) {
    Team* team = _teams.Find(userId);
    if (!team || team->matchingSince || _teams.IsFull(*team)) return std::nullopt;
    const Entrant bot = Entrant::NewBot(_world, team->Entrants());
    _teams.Join(*team, bot);

    const std::string id = bot.userId;
    // These fire 1.5, 120 and 128 seconds after the bot joined, whatever has happened to the team
    // by then.
    After(kReadyDelay, [this, id] { _teams.SetStatus(id, MemberStatus::Ready); });
    After(kMemberPatience, [this, id] { _teams.SetStatus(id, MemberStatus::Away); });
    After(kMemberPatience + kAwayTime, [this, id] { _teams.Leave(id); });
    return id;
}

void LobbyBots::OnEntered(const std::string& userId) {
    _nextChat = _world.Now() + _world.random.Between(2s, 5s);
    // The count goes up as the timer is set, so the timer carries the number of this visit.
    After(kFirstPostDelay, [this, userId, visit = ++_visits[userId]] { KeepRecruiting(userId, visit); });
}

void LobbyBots::KeepRecruiting(const std::string& userId, int visit) {
    // A user who leaves and returns within 15 s has two timers; the first finds a newer count and
    // stops, so only one chain goes on.
    if (_visits.at(userId) != visit || !_lobby.IsPresent(userId)) return;
    const Team* team = _teams.Find(userId);
    const bool isIdle = team && team->members.size() == 1 && !team->matchingSince;
    if (_world.settings.sociableBots && isIdle && _world.accounts.Find(userId).value().guide == kTutorialFinished) {
        Recruit(userId);
    }
    // Goes on even when nothing was posted, as the user may be idle again by the next round.
    After(kPostInterval, [=, this] { KeepRecruiting(userId, visit); });
}

void LobbyBots::OnRecruitmentPost(const std::string& userId) {
    // Late enough for another person to see the post and take a seat first.
    if (_world.settings.sociableBots) After(_world.random.Between(3s, 5s), [=, this] { JoinTeamOf(userId); });
}

void LobbyBots::OnTeamChat(const std::string& userId) {
    if (!_world.settings.sociableBots) return;
    After(_world.random.Between(1s, 3s), [=, this] { TeamChat(userId, _world.random.Pick(kTeamRemarks)); });
}

void LobbyBots::TeamChat(const std::string& userId, const std::string& text) {
    const Team* team = _teams.Find(userId);
    if (!team) return;
    const auto bot = std::ranges::find_if(team->members, &Member::isBot);
    if (bot != team->members.end()) _teams.Tell(*team, "PublicChat", bot->Chat(text));
}

void LobbyBots::Update() {
    // Runs whatever the settings say, because teams staged by direct calls to `Recruit` and
    // `JoinTeamOf` depend on these timers too.
    _timers.Run(_world.Now());
    if (!_world.settings.sociableBots || _world.Now() < _nextChat) return;
    _nextChat = _world.Now() + _world.random.Between(15s, 35s);
    Chat(_world.random.Pick(kWorldRemarks));
}

void LobbyBots::After(Duration delay, std::function<void()> action) {
    _timers.At(_world.Now() + delay, std::move(action));
}

}  // namespace Yoln::Servers
