#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/api/Json.h"

namespace Yoln {

/// Where one game server listens.
struct ServerConf {
    std::string Id;
    std::string Host;
    int SocketPort = 0;
    int WSSPort = 0;  ///< the secure web socket, which this client does not use
    std::string ZoneName;

    /// From {"id", "host", "sPort", "wPort", "zone"}. Nothing when a key is missing or a port is no number, which is
    /// logged.
    static std::optional<ServerConf> FromJson(const Json& json);
    /// The same from the text of that object, as the lobby names a battle server.
    static std::optional<ServerConf> Parse(std::string_view text);
};

}  // namespace Yoln
