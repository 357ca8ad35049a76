#include "net/socket/Protocol.h"

#include "core/settings/GameConfig.h"
#include "core/util/Strings.h"

namespace Yoln::Protocol {

int BuildCode() {
    return ParseInt(GameConfig::BuildCode()).value_or(0);
}

}  // namespace Yoln::Protocol
