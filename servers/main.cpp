/*
 * Turns the command line into settings, then runs all the servers in one thread until a signal
 * asks for the end. The options decide the database path and the clock, so both are worked out
 * after parsing. The world is built from the finished settings and the servers from the world.
 * From then on a loop alternates between polling and a short sleep.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <thread>

#include "servers/LocalServers.h"

namespace {

using namespace Yoln::Servers;
namespace fs = std::filesystem;

constexpr Duration kPollInterval = 5ms;

// The type that a signal handler may portably write; the loop in `Serve` reads it.
volatile std::sig_atomic_t stopRequested = 0;

Time SystemTime() {
    return std::chrono::floor<Duration>(std::chrono::system_clock::now());
}

std::tm LocalTime(Time time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

/// A local "HH:MM" of today, or "YYYY-MM-DD HH:MM".
Time ParseTime(const std::string& text) {
    for (const char* format : {"%Y-%m-%d %H:%M", "%H:%M"}) {
        // Starts afresh from today for each format, so "18:30" keeps today's date and a failed
        // attempt leaves nothing behind.
        std::tm local = LocalTime(SystemTime());
        const char* rest = strptime(text.c_str(), format, &local);
        // Text left over after a match, as in "18:30x", counts as a failure too.
        if (!rest || *rest) continue;
        local.tm_sec = 0;
        // Lets `mktime` find out whether daylight saving holds on that date, which may differ from
        // today.
        local.tm_isdst = -1;
        return Time(std::chrono::seconds(std::mktime(&local)));
    }
    throw std::runtime_error(fmt::format(R"(--now takes "HH:MM" or "YYYY-MM-DD HH:MM", not "{}")", text));
}

fs::path DefaultDataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "yoln-servers";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/yoln-servers";
}

void Serve(Settings settings, const std::string& startTime) {
    // Measured once, so the clock runs on at normal speed: "18:30" given at 10:00 puts it 8.5
    // hours ahead for the whole run.
    const Duration shift = startTime.empty() ? 0ms : ParseTime(startTime) - SystemTime();
    const Clock clock = [shift] { return SystemTime() + shift; };
    // Taken at the shifted time, whose daylight saving may differ from today's, and set before the
    // world gets the settings.
    settings.utcOffset = std::chrono::seconds(LocalTime(clock()).tm_gmtoff);

    World world(settings, clock);
    LocalServers servers(world);
    fmt::print("Local servers: accounts on http://127.0.0.1:{}, lobby on port {}, battles on port {}; data in {}\n",
               settings.httpPort, settings.lobbyPort, settings.battlePort, settings.database.string());
    // Output to a pipe is buffered, and the line could stay unseen while the loop runs.
    std::fflush(stdout);

    // The handler only sets the flag, so the current poll finishes and the destructors run.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    while (!stopRequested) {
        servers.Poll();
        std::this_thread::sleep_for(kPollInterval);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // Found from the program itself, not the working folder: "/opt/y/bin/yoln-servers" gives
    // "/opt/y/share/yoln".
    Settings settings{.assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/yoln",
                      .seed = std::random_device()()};
    fs::path dataFolder = DefaultDataFolder();
    std::string startTime;

    CLI::App app("Yoln's local account, lobby and battle servers. They listen on the loopback address only.");
    app.add_flag("--veteran", settings.veterans,
                 "Use a separate set of accounts, which start with everything unlocked instead of in the tutorial");
    app.add_option("--seed", settings.seed, "Seed of all chance, to repeat a run");
    app.add_option("--now", startTime, R"(Start the clock at this local time, "HH:MM" or "YYYY-MM-DD HH:MM")");
    app.add_option("--mode", settings.match.mode, "The extra mode that wins every vote")->check(CLI::Range(0, 8));
    app.add_option("--hp", settings.match.startingHp, "Players' hit points; fewer make matches shorter")
        ->check(CLI::Range(1, 1000));
    app.add_option("--accounts-dir", dataFolder, "Folder of the accounts")->capture_default_str();
    app.add_option("--assets", settings.assets, "Folder of the packed content");
    app.add_option("--http-port", settings.httpPort)->check(CLI::Range(1, 65535))->capture_default_str();
    app.add_option("--lobby-port", settings.lobbyPort)->check(CLI::Range(1, 65535))->capture_default_str();
    app.add_option("--battle-port", settings.battlePort)->check(CLI::Range(1, 65535))->capture_default_str();
    // Returns from `main` right here for `--help` or a bad option, before any folder is made.
    CLI11_PARSE(app, argc, argv);

    fs::create_directories(dataFolder);
    settings.database = dataFolder / (settings.veterans ? "veterans.db" : "accounts.db");
    Serve(settings, startTime);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "yoln-servers: {}\n", error.what());
    return 1;
}
