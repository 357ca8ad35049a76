#include "engine/host/Host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/Log.h"
#include "engine/host/Window.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Services.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine::Host {
namespace {

struct State {
    std::string clipboard;  // in place of the system's, when there is no window
    bool runInBackground = false;
    bool quitRequested = false;
};

RunLocal<State> state;

/// For the process rather than a run: a signal may come before the first run or between two.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void NoteQuitSignal(int signal) {
    // The next one ends the program at once, should this one find it unable to quit in order.
    std::signal(signal, SIG_DFL);
    quitSignal = signal;
}

/// Takes over a text that SDL allocated.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

}  // namespace

Platform GetPlatform() {
    constexpr std::pair<std::string_view, Platform> kNames[] = {{"Android", Platform::Android},
                                                                {"iOS", Platform::IPhone},
                                                                {"Windows", Platform::Windows},
                                                                {"Mac OS X", Platform::MacOs},
                                                                {"Emscripten", Platform::Web}};
    for (const auto& [name, platform] : kNames) {
        if (name == SDL_GetPlatform()) return platform;
    }
    return Platform::Other;
}

glm::ivec2 ScreenSize() {
    return Service<Window>().Size();
}

std::string Clipboard() {
    return Service<Window>().IsShown() ? Adopt(SDL_GetClipboardText()) : state->clipboard;
}

void SetClipboard(const std::string& text) {
    state->clipboard = text;
    if (Service<Window>().IsShown()) SDL_SetClipboardText(text.c_str());
}

bool OpenUrl(std::string_view url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        Log::Warning("Refused to open \"{}\"", url);
        return false;
    }
    Log::Info("Opening {}", url);
    return !Service<Window>().IsShown() || SDL_OpenURL(std::string(url).c_str()) == 0;
}

void SetRunInBackground(bool run) {
    state->runInBackground = run;
}

void RequestQuit() {
    state->quitRequested = true;
}

bool QuitRequested() {
    return state->quitRequested || quitSignal != 0;
}

void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, NoteQuitSignal);
}

int QuitSignal() {
    return quitSignal;
}

std::filesystem::path DefaultAssetsDir() {
    return (std::filesystem::path(Adopt(SDL_GetBasePath())) / "../share/yoln").lexically_normal();
}

std::filesystem::path DefaultDataDir() {
    const std::string folder = Adopt(SDL_GetPrefPath(nullptr, "yoln"));
    if (folder.empty()) throw std::runtime_error(fmt::format("there is no folder for saved data: {}", SDL_GetError()));
    return folder;
}

void OpenWindow() {
    Service<Window>().Open();
}

void RunFrames() {
    using Steady = std::chrono::steady_clock;
    Window& window = Service<Window>();
    for (auto due = Steady::now(); !QuitRequested(); std::this_thread::sleep_until(due)) {
        window.PumpEvents();
        const bool seen = !window.IsMinimised();
        if (seen || state->runInBackground) Step(seen);
        if (seen) window.Present();
        // A late frame is not made up for by a burst of quick ones.
        due = std::max(due + Steady::duration(std::chrono::seconds(1)) / Time::TargetFrameRate(), Steady::now());
    }
}

}  // namespace Yoln::Engine::Host
