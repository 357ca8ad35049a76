#pragma once

#include <map>
#include <optional>
#include <string>

namespace Yoln::Servers {

enum class Fault {
    /// The request changes nothing and gets an error reply.
    Refuse,
    /// The request changes nothing and gets bytes that cannot be read.
    Garble,
    /// The request changes nothing and gets status 500 and no body.
    Fail,
    /// The request is carried out, and gets a well-formed reply whose members have the wrong types.
    Mistype,
    /// The request changes nothing and is never answered. Only a game server's commands take it.
    Drop,
    /// The request is carried out and its reply is held back until the test lets it go, as over a slow link. Only a
    /// game server's commands take it.
    Hold,
};
// A game server's command takes failing as a refusal.

/// "Refused", "Garbled", "Failed", "Mistyped", "Dropped" or "Held": what befell the request, as the name of a test case
/// says it.
constexpr const char* NameOf(Fault fault) {
    constexpr const char* kNames[] = {"Refused", "Garbled", "Failed", "Mistyped", "Dropped", "Held"};
    return kNames[static_cast<int>(fault)];
}

/// Lets a test spoil replies and see which requests came. A request is named as on the wire: an endpoint by the last
/// part of its path ("openBox"), a command in full ("Cmd_BuyCard"), and the zone's own two as below.
class Faults {
public:
    static constexpr const char* kZoneLogin = "zoneLogin";
    static constexpr const char* kJoinRoom = "joinRoom";

    static constexpr Fault kAll[] = {Fault::Refuse, Fault::Garble, Fault::Fail, Fault::Mistype};

    /// Spoils the reply to the next request of that name.
    void Plan(const std::string& request, Fault fault) { _planned[request] = fault; }

    /// How many requests of that name have come, spoiled ones included.
    int Count(const std::string& request) const { return _counts.contains(request) ? _counts.at(request) : 0; }

    /// For the servers: counts a request that they know, and gives up the fault planned for it.
    std::optional<Fault> Take(const std::string& request) {
        ++_counts[request];
        const auto planned = _planned.extract(request);
        return planned ? std::optional(planned.mapped()) : std::nullopt;
    }

private:
    std::map<std::string, Fault> _planned;
    std::map<std::string, int> _counts;
};

}  // namespace Yoln::Servers
