#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sfs/Message.h"
#include "sfs/Room.h"

namespace Yoln::Servers {

struct Session;

/// Answers a command with its reply's "data", or throws `Refused`. The user id is the connection's, never the
/// request's. The reply goes out ahead of whatever the command pushes.
using Command = std::function<Sfs::Object(const std::string& userId, const Sfs::Object& params)>;

/// A room of a zone: who is in it, its variables, and the ways of telling its users something.
/// What the room is for is up to the subclass.
class Room {
public:
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    virtual ~Room() = default;

    const std::string& Name() const { return _wire.name; }
    const Sfs::Object& Variables() const { return _wire.variables; }
    int UserCount() const { return _wire.userCount; }
    bool IsPresent(const std::string& userId) const;

    /// A message from the server to one user; dropped when they are not in the room.
    void Push(const std::string& userId, const std::string& message, const Sfs::Object& data);
    /// A message from the server to everyone in the room, such as a bot's chat.
    void Announce(const std::string& message, const Sfs::Object& data);

protected:
    Room(std::string name, std::string group, int capacity);

    /// Makes the room answer a command with one of the subclass's member functions, replacing an earlier answer.
    template <class Self>
    void On(const std::string& command, Sfs::Object (Self::*answer)(const std::string&, const Sfs::Object&)) {
        _commands[command] = std::bind_front(answer, static_cast<Self*>(this));
    }
    /// Changes variables and tells everyone in one update. A null deletes a variable.
    void SetVariables(const Sfs::Object& changes);

    virtual bool Admits(const std::string& /*userId*/) const { return true; }
    virtual void OnEntered(const std::string& /*userId*/) {}
    /// The user has left the room or lost their connection.
    virtual void OnLeft(const std::string& /*userId*/) {}
    /// A user's chat message has been relayed to the room.
    virtual void OnChat(const std::string& /*userId*/, const Sfs::Object& /*chat*/) {}

private:
    friend class Zone;

    Session* FindSession(const std::string& userId) const;
    void Broadcast(const Sfs::Message& message);
    void Enter(Session& session);
    void Leave(Session& session);
    void Relay(const Session& sender, const std::string& message, const Sfs::Object& chat);

    Sfs::Room _wire;
    std::vector<Session*> _sessions;
    std::map<std::string, Command> _commands;
};

}  // namespace Yoln::Servers
