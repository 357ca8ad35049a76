#pragma once

#include "engine/host/Host.h"

namespace Yoln::SysHelper {

/// Puts the text on the clipboard.
inline void SetCopy(const std::string& text) {
    Engine::Host::SetClipboard(text);
}

}  // namespace Yoln::SysHelper
