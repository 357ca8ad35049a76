#pragma once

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
/// The same on every run with one data folder.
std::string DeviceId();
std::string Clipboard();
void SetClipboard(const std::string& text);
/// Opens an http or https address in the browser; anything else is refused.
bool OpenUrl(std::string_view url);
/// Whether frames go on while the application is in the background.
void SetRunInBackground(bool run);
/// Ends the frame loop after this frame.
void RequestQuit();
bool QuitRequested();

}  // namespace Host

}  // namespace Yoln::Engine
