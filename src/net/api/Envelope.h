#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string_view>

#include "net/Notify.h"
#include "net/api/JsonDataExtsions.h"

/// The frame around every exchange with the account server; for the sources of `APIMgr` only.
namespace Yoln::Envelope {

/// Takes the reply's "data". It maps all that it needs before it stores anything, so that a malformed reply, which
/// makes the mapping throw, changes nothing.
using Handler = std::function<void(const Json& data)>;

/// The path of a game endpoint.
std::string GamePath(std::string_view operation);
/// The body of a game endpoint: "user_id", then the members.
Json GameBody(const Json& members = Json::object());

/// Posts the body and sets the clock from the reply. A refusal, a missing reply and a malformed one go to `failed`.
void Exchange(std::string_view path, const Json& body, Handler succeeded, std::function<void()> failed);
/// `Exchange` with a game endpoint.
void PostGame(std::string_view operation, const Json& members, Handler succeeded, std::function<void()> failed);

}  // namespace Yoln::Envelope
