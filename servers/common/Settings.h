#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Yoln::Servers {

/// Overrides of what a match would otherwise take from the account or from chance. They are read as a room is made.
struct MatchOverrides {
    /// 4, 6 or 8. The client's screens go by the size that its account has unlocked, which should be the same.
    std::optional<int> roomSize;
    /// The extra mode, 0 to 8, that is offered first and wins the vote.
    std::optional<int> mode;
    /// Every player's hit points; a lost duel costs at least 2, so a small number makes a short match.
    std::optional<int> startingHp;
    std::optional<int> startingMoney;
    /// The turns that open with an equipment pick.
    std::optional<std::vector<int>> equipmentTurns;
};

struct Settings {
    /// A port of 0 picks a free one.
    int httpPort = 8470;
    int lobbyPort = 8471;
    int battlePort = 8472;

    /// The packed content: its tables, its network settings and its folder of remote files.
    std::filesystem::path assets;
    /// The SQLite file of the accounts.
    std::filesystem::path database = ":memory:";

    std::uint64_t seed = 1;
    /// The players' time zone, in which days begin and the bounty window opens.
    std::chrono::seconds utcOffset{0};
    /// Whether an account that logs in for the first time starts as a veteran instead of in the tutorial.
    bool veterans = false;
    /// Whether the lobby's bots chat, recruit and answer recruitment posts of their own accord.
    bool sociableBots = true;
    /// Whether the account server, with its remote files, leaves every request unanswered, as one that hangs does. It
    /// answers them once this is cleared, unless their clients have given up.
    bool accountsSilent = false;
    MatchOverrides match;
    /// Whether the game servers end a session whose client has sent nothing for `Zone::kSilenceLimit`. A plain
    /// protocol client of the servers' own tests sends no heartbeat.
    bool endSilentSessions = true;
    /// The players' link to the game servers carries at most this many bytes a second each way.
    std::optional<int> linkBytesPerSecond;
    /// How long each byte takes to cross that link, each way: a link far away, or one that loses packets and sends
    /// them again.
    std::chrono::milliseconds linkDelay{0};
};

}  // namespace Yoln::Servers
