#pragma once

#include <string>
#include <string_view>

#include "core/localize/i18n.h"

namespace Yoln {

/// What the player is told when archives that the client cannot do without are missing or damaged. From the language
/// table, or the same text fixed in Chinese when that table is among them.
inline std::string MissingContentText(std::string_view archives) {
    return i18n::_NB("content_missing").value_or("资源加载失败，请重新安装游戏") + "\n" + std::string(archives);
}

}  // namespace Yoln
