#pragma once

#include "engine/host/HostActivity.h"

namespace Yoln::Engine {

/// What stands in for a phone's activity. The login answers with the device id; the player's name and picture are the
/// first line of "profile.txt" in the data folder, as "nick,avatar"; and the album is that folder's "album". There is
/// no on-screen keyboard, and there are no packages.
class DesktopActivity final : public HostActivity {
public:
    Value Call(std::string_view method, const Arguments& arguments) override;
    Value CallStatic(std::string_view /*method*/, const Arguments& /*arguments*/) override { return {}; }
    std::vector<std::string> InstalledPackages() const override { return {}; }
};

}  // namespace Yoln::Engine
