#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "servers/World.h"

namespace Yoln::Servers {

class BattleServer;
class Teams;

using Json = nlohmann::ordered_json;

/// One "api/game/" request, as its endpoint sees it. The account is up to date with the clock. What the endpoint does
/// to it is stored when the endpoint returns, and dropped when it throws `Refused` or meets a malformed body.
struct Call {
    /// A member of the body. Throws when it is absent or of another type.
    std::string Text(const char* member) const;
    int Int(const char* member) const;

    World& world;
    const Tables& tables;
    Account& account;
    const Json& body;
    const Teams& teams;
    const BattleServer& battles;
};

/// Answers a request with its reply's "data".
using Endpoint = Json(Call& call);

}  // namespace Yoln::Servers
