#pragma once

#include <array>
#include <string>

namespace Yoln {

/// How one of the modes that players vote for is presented. The game server applies its rules.
struct ExtraMode {
    int modeId = 0;
    std::string name;
    std::string des;
    std::string icon;
};

struct ModeConst {
    static const std::array<ExtraMode, 9> modes;

    /// Mode 0 stands in for a number that names no mode.
    static const ExtraMode& GetMode(int mode);
};

}  // namespace Yoln
