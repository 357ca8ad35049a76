/*
 * Turns the description of a game server into a `ServerConf`, from text or from parsed JSON, and
 * refuses it as a whole if any part is unusable.
 */
#include "net/ServerConf.h"

#include <nlohmann/json.hpp>

#include "core/util/Strings.h"
#include "engine/Log.h"

namespace Yoln {

namespace {

std::optional<int> ReadPort(const Json& json) {
    constexpr int kHighestPort = 65535;
    const auto port = ParseInt(TextForm(json));
    // An empty `port` compares as less than 0, so text that is no number fails the first test. 0
    // and 65535 pass, 65536 does not.
    return port >= 0 && port <= kHighestPort ? port : std::nullopt;
}

}  // namespace

std::optional<ServerConf> ServerConf::FromJson(const Json& json) {
    const Json& id = Member(json, "id");
    const Json& host = Member(json, "host");
    const Json& zone = Member(json, "zone");
    const auto socketPort = ReadPort(Member(json, "sPort"));
    const auto webSocketPort = ReadPort(Member(json, "wPort"));
    // One unusable port is enough to refuse the server, even that of the web socket.
    if (id.is_null() || host.is_null() || zone.is_null() || !socketPort || !webSocketPort) {
        Engine::Log::Error("A game server's description is malformed.");
        return std::nullopt;
    }
    return ServerConf{TextForm(id), TextForm(host), *socketPort, *webSocketPort, TextForm(zone)};
}

std::optional<ServerConf> ServerConf::Parse(std::string_view text) {
    return FromJson(ParseJson(text));
}

}  // namespace Yoln
