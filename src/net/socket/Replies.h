#pragma once

#include <optional>

#include "net/records/UserVo.h"

// What the game servers answer to commands. A reply that is absent or malformed arrives as a record with nothing set,
// which reads as a refusal. Where the wire says "success": "ok", `success` is true.
namespace Yoln {

/// The reply of a command that only says whether it worked.
struct CommandReply {
    bool success = false;
    std::optional<bool> verdict;  ///< "success" as it was sent
    std::string msg;

    /// Whether the server said no, rather than sent what cannot be read: then nothing was done.
    bool IsRefusal() const { return verdict == false; }

    void ParseFromSfsObject(const Sfs::Object& obj);
};

/// A player as the lobby describes them. Some messages leave out `role`, or all but `userId`.
struct LobbyMember {
    std::string userId;
    std::string nick;
    std::string avatar;
    int role = 0;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct UserDetailReply {
    bool refreshCode = false;  ///< whether `code` and `role` are set
    std::string code;
    int role = 0;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct LobbyPresence {
    std::string userId;
    bool inRoom = false;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct LobbyUsersReply {
    std::vector<LobbyPresence> users;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

/// The battle room to go to.
struct BattleRoomTicket {
    std::string server;  ///< for `ServerConf::Parse`
    std::string roomName;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

/// The reply to joining a team or the bounty queue.
struct MembersReply {
    bool success = false;
    std::string msg;
    std::string error;
    std::vector<LobbyMember> members;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct CreateUserReply {
    bool success = false;
    std::vector<std::string> genresValid;
    std::vector<std::string> genresInvalid;
    std::vector<UserVoPtr> users;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct HeroPoolReply {
    bool success = false;
    std::optional<bool> verdict;  ///< "success" as it was sent
    std::string props;            ///< for `DataMgr::ParseUserProps`
    std::vector<std::string> heroPool;
    int times = 0;

    /// Whether the server said no, rather than sent what cannot be read: then nothing was done.
    bool IsRefusal() const { return verdict == false; }

    void ParseFromSfsObject(const Sfs::Object& obj);
};

/// A reply that carries the player's new state. `success` is true only with a `user`.
struct UserReply {
    bool success = false;
    std::string verdict;  ///< "success" as it was sent
    UserVoPtr user;
    // Only for a purchase.
    std::string cardId;
    bool refreshed = false;  ///< the whole offer has changed
    std::string confId;      ///< the lucky genre's gift; empty for none

    /// Whether the server said no, rather than sent what cannot be read: then nothing was done.
    bool IsRefusal() const { return !verdict.empty() && verdict != "ok"; }

    void ParseFromSfsObject(const Sfs::Object& obj);
};

/// Fresh copies of a match's players.
struct UserList {
    std::vector<UserVoPtr> users;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

/// `success` is true only with a `vo`.
struct EquipmentReply {
    bool success = false;
    std::string verdict;  ///< "success" as it was sent
    EquipmentVoPtr vo;

    /// Whether the server said no, rather than sent what cannot be read: then nothing was done.
    bool IsRefusal() const { return !verdict.empty() && verdict != "ok"; }

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct EquipmentPoolReply {
    bool success = false;
    std::string verdict;  ///< "success" as it was sent
    std::vector<std::string> pool;

    /// Whether the server said no, rather than sent what cannot be read: then nothing was done.
    bool IsRefusal() const { return !verdict.empty() && verdict != "ok"; }

    void ParseFromSfsObject(const Sfs::Object& obj);
};

}  // namespace Yoln
