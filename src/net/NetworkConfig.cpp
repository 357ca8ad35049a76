/*
 * Reads the addresses and passwords of a service from JSON and holds one configuration for the
 * rest of the client. A result of `Parse` has to be handed to `SetInstance` before `Instance` can
 * answer with it.
 */
#include "net/NetworkConfig.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"

namespace Yoln {

namespace {

RunLocal<std::optional<NetworkConfig>> instance;

}  // namespace

std::string NetworkConfig::AssetName(std::string_view service) {
    if (service == "Local") return "Network_local";
    // Any other name, even an unknown one, gets the plain "Network" asset.
    return service == "Develop" ? "Network_dev" : "Network";
}

std::optional<NetworkConfig> NetworkConfig::Parse(std::string_view text) {
    const Json json = ParseJson(text);
    const Json& lobbies = Member(json, "m_lobbyConf");
    // Only these two are required. An empty lobby list passes, and then `QueryLobbyById` finds
    // nothing.
    if (!Member(json, "ApiBase").is_string() || !lobbies.is_array()) {
        Log::Error("The network configuration needs an ApiBase and an m_lobbyConf list.");
        return std::nullopt;
    }
    NetworkConfig config{.ApiBase = TextForm(Member(json, "ApiBase")),
                         .ZonePassword = TextForm(Member(json, "ZonePassword")),
                         .RoomPassword = TextForm(Member(json, "RoomPassword"))};
    for (const Json& lobby : lobbies) {
        if (auto conf = ServerConf::FromJson(lobby)) config.LobbyConf.push_back(std::move(*conf));
    }
    return config;
}

const NetworkConfig* NetworkConfig::Instance() {
    // The first star reaches the optional and the second its value. The pointer leads into the
    // stored configuration, which `SetInstance` overwrites.
    if (*instance) return &**instance;
    Log::Error("Please load config first.");
    return nullptr;
}

void NetworkConfig::SetInstance(NetworkConfig config) {
    *instance = std::move(config);
}

std::optional<ServerConf> NetworkConfig::QueryLobbyById(std::string_view id) const {
    const auto found = std::ranges::find(LobbyConf, id, &ServerConf::Id);
    // Answers a copy, which a later `SetInstance` does not change.
    return found == LobbyConf.end() ? std::nullopt : std::optional(*found);
}

}  // namespace Yoln
