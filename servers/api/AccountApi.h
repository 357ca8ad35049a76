#pragma once

#include <optional>
#include <string>

#include "servers/api/Call.h"
#include "servers/http/HttpHost.h"

namespace Yoln::Servers {

/// The account server: the envelope of every reply, the login, and one transaction around each game endpoint.
class AccountApi {
public:
    AccountApi(World& world, const Teams& teams, const BattleServer& battles)
        : _world(world), _teams(teams), _battles(battles) {}

    /// A refused or malformed request gets an envelope whose "code" is not "200"; an unknown path is not found.
    HttpReply Answer(const HttpRequest& request);

private:
    HttpReply Envelop(const std::string& name, const std::string& body, const std::function<Json(const Json&)>& answer);
    Json Login(const Json& body);
    Json Run(Endpoint& endpoint, const Json& body);

    World& _world;
    const Teams& _teams;
    const BattleServer& _battles;
};

}  // namespace Yoln::Servers
