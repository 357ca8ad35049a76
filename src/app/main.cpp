/*
 * Turns the command line into runtime options, starts the engine on one scene and runs frames
 * until the host stops. The main function only parses and reports, while Play owns the Runtime, so
 * the engine is torn down before a caught quit signal is raised again. An exception from either
 * becomes one line on stderr and a failing exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "app/GameComponents.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

namespace {

using namespace Yoln::Engine;

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

void Play(RuntimeOptions options, const std::string& scene) {
    // Both folders are settled before the options are moved into the Runtime.
    if (options.assetsDir.empty()) options.assetsDir = Host::DefaultAssetsDir();
    if (options.dataDir.empty()) options.dataDir = Host::DefaultDataDir();
    std::filesystem::create_directories(options.dataDir);

    const Runtime runtime(std::move(options));
    Yoln::RegisterGameComponents();
    Scenes::Load(scene);
    Host::OpenWindow();
    // One step runs before the check, and a current scene name that is still empty after it counts
    // as a failed load.
    Step();
    if (Scenes::CurrentName().empty()) {
        throw std::runtime_error(fmt::format("cannot load the scene {} from {}", scene, Options().assetsDir.string()));
    }
    Host::RunFrames();
}

}  // namespace

int main(int argc, char** argv) try {
    Host::CatchQuitSignals();
    RuntimeOptions options;
    std::pair<int, int> size;
    std::string scene = "LoginScene";

    CLI::App app("Yoln, a multiplayer auto-battler", "yoln");
    app.set_version_flag("--version", "yoln " YOLN_VERSION);
    app.add_option("--size", size, "The window's size in pixels")
        ->delimiter('x')
        ->check(CLI::Range(kShortestSide, kLongestSide))
        ->option_text("WxH");
    app.add_option("--assets", options.assetsDir, "The folder of the built content")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    app.add_option("--data-dir", options.dataDir, "Where settings and saved files go")->option_text("DIR");
    app.add_option("--scene", scene, "The scene to start in")->option_text("NAME");
    // On a parse error, and also for --help and --version, this macro returns from main, so no
    // engine is started.
    CLI11_PARSE(app, argc, argv);

    // Without --size the pair is still 0 and 0, and that is what the options receive.
    std::tie(options.width, options.height) = size;
    Play(std::move(options), scene);
    // Having quit in order, it ends as the signal would have, which is what the one who sent it looks for.
    if (const int signal = Host::QuitSignal()) std::raise(signal);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "yoln: {}\n", failure.what());
    return EXIT_FAILURE;
}
