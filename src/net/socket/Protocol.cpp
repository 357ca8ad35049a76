/*
 * Passes on the build number from the game's settings, read at each call.
 */
#include "net/socket/Protocol.h"

#include "core/settings/GameConfig.h"
#include "core/util/Strings.h"

namespace Yoln::Protocol {

int BuildCode() {
    return GameConfig::Instance().BuildNumber();
}

}  // namespace Yoln::Protocol
