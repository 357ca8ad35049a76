#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace Yoln::Engine {

/// The device and its window.
namespace Host {

enum class Platform { Android, IPhone, Windows, MacOs, Web, Other };

Platform GetPlatform();
/// In pixels.
glm::ivec2 ScreenSize();
/// The player's login on this device: the same on every run with one data folder. Empty when it cannot be saved, as
/// a login with it would be lost at the next launch; a later call tries again.
std::string DeviceId();
/// Whether the id that `DeviceId` gave was made anew because no copy of the one before could be read, so that the
/// player would be on a new account. Such an id is only kept in memory, and the copies that cannot be read are left
/// as they are, until `StoreDeviceId`.
bool DeviceIdUnstored();
/// Stores the id that `DeviceId` gave, once the player has taken the new account, and keeps aside the copies that
/// it replaces. Whether it is on the disk.
bool StoreDeviceId();
std::string Clipboard();
void SetClipboard(const std::string& text);
/// Opens an http or https address in the browser; anything else is refused.
bool OpenUrl(std::string_view url);
/// Whether frames go on while the application is in the background.
void SetRunInBackground(bool run);
/// Ends the frame loop after this frame.
void RequestQuit();
bool QuitRequested();
/// From now on SIGINT and SIGTERM end the frame loop after the frame they come in, and a second one ends the program
/// at once. For the application's `main`, before anything else.
void CatchQuitSignals();
/// The signal that asked the program to quit, or 0.
int QuitSignal();

/// Beside the program, as it is built and as it is installed.
std::filesystem::path DefaultAssetsDir();
/// The user's folder for the application's data, which is made if need be: on Linux, under XDG_DATA_HOME.
std::filesystem::path DefaultDataDir();
/// Throws when there is no display.
void OpenWindow();
/// Runs frames in the open window, at the target rate, until asked to quit.
void RunFrames();

}  // namespace Host

}  // namespace Yoln::Engine
