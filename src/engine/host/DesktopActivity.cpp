/*
 * Answers a few activity methods, picked by name, with what a desktop has. The login and the
 * profile query return an empty value at once and queue their result with `SendToNode`, so the
 * caller hears of it in a later frame. Saving a picture writes a file and sends no message.
 */
#include "engine/host/DesktopActivity.h"

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Yoln::Engine {

namespace {

/// The node that every activity sends its answers to.
constexpr const char* kBridge = "[AndroidInterface]";

std::string ReadProfile() {
    std::string line;
    // A missing or empty file leaves the line empty, and the answer is still sent.
    std::getline(std::ifstream(Options().dataDir / "profile.txt"), line);
    return line;
}

void SaveToAlbum(const std::string& jpeg) {
    const auto file = Options().dataDir / "album" / fmt::format("{}.jpg", Time::UnixMilliseconds());
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(file.parent_path(), reportedByTheWrite);
    if (std::ofstream(file, std::ios::binary) << jpeg << std::flush) {
        Log::Info("Saved {}", file.string());
    } else {
        Log::Error("Cannot write {}", file.string());
    }
}

}  // namespace

HostActivity::Value DesktopActivity::Call(std::string_view method, const Arguments& arguments) {
    if (method == "login") {
        SendToNode(kBridge, "LoginFinished", Host::DeviceId());
    } else if (method == "getUserInfo") {
        SendToNode(kBridge, "GetUserInfoFinished", ReadProfile());
    } else if (method == "save2Album") {
        // The first argument must be a string: a missing one or another type throws here.
        SaveToAlbum(std::get<std::string>(arguments.at(0)));
    }
    return {};
}

}  // namespace Yoln::Engine
