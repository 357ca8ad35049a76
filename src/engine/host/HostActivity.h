#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Yoln::Engine {

/// The platform's activity around the game, which offers the login and a few device services. Its methods are called by
/// name, and it answers in a later frame with a message to a node (`Node::SendMessage`).
class HostActivity {
public:
    /// An argument or a result. Bytes travel as a text.
    using Value = std::variant<std::monostate, bool, int, std::string>;
    using Arguments = std::vector<Value>;

    virtual ~HostActivity() = default;

    /// A method that the activity does not have, or that fails, answers nothing.
    virtual Value Call(std::string_view method, const Arguments& arguments) = 0;
    virtual Value CallStatic(std::string_view method, const Arguments& arguments) = 0;
    virtual std::vector<std::string> InstalledPackages() const = 0;

    /// The run's activity: on the desktop, a `DesktopActivity`.
    static HostActivity& Current();

    /// Sends the message to the node of that name at the start of the next frame; dropped when there is no such node.
    static void SendToNode(std::string node, std::string message, std::string argument);
};

}  // namespace Yoln::Engine
