#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/ServerConf.h"

namespace Yoln {

/// The servers of one service, from content/network.
struct NetworkConfig {
    /// The lobby that players meet in.
    static constexpr const char* kMainLobby = "1";

    std::string ApiBase;
    std::vector<ServerConf> LobbyConf;
    std::string ZonePassword;
    std::string RoomPassword;

    /// The asset for the build's service setting; its archive is "Configs/" and the same name.
    static std::string AssetName(std::string_view service);
    /// From the asset's text. Nothing when it is malformed; a malformed lobby is left out. Both are logged.
    static std::optional<NetworkConfig> Parse(std::string_view text);

    /// Null, with an error in the log, until start-up has set it.
    static const NetworkConfig* Instance();
    static void SetInstance(NetworkConfig config);

    /// The first lobby of that id.
    std::optional<ServerConf> QueryLobbyById(std::string_view id) const;
};

}  // namespace Yoln
