#pragma once

#include <string>
#include <string_view>

namespace Yoln {

/// What the player is told when archives that the client cannot do without are missing or damaged. A fixed text, in
/// Chinese: the language table may be among them.
inline std::string MissingContentText(std::string_view archives) {
    return "资源加载失败，请重新安装游戏\n" + std::string(archives);
}

}  // namespace Yoln
