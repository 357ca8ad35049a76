/*
 * Turns the objects that the servers answer with into typed records. Each parser keeps a table
 * that pairs wire keys with members, marked as required or optional, and reads the object through
 * it into the record. Where a record holds the server's verdict beside `success`, the parser works
 * out `success` after the read, so that callers can tell a refusal from an answer they cannot use.
 * Some of these records also serve as payloads of pushed messages or as parts of other records.
 */
#include "net/socket/Replies.h"

#include "net/records/Wire.h"

namespace Yoln {

namespace {

using Wire::Always;
using Wire::Optional;

/// The "success" of the commands within a match: "ok", or the reason for the refusal.
constexpr std::string_view kOk = "ok";

// Turns the text into a bool while it is read, for a record that keeps no verdict of its own. The
// comparison is exact: "ok" gives true, while "OK" or a reason gives false.
struct OkText {
    static bool Read(const Sfs::Value& value) { return value.As<std::string>() == kOk; }
};

}  // namespace

void CommandReply::ParseFromSfsObject(const Sfs::Object& obj) {
    // Built at the first call and shared by later ones. It names members, not values, so nothing
    // of one reply carries over into the next.
    static const Wire::Table<CommandReply> kTable{
        Optional<&CommandReply::verdict>("success"),
        Optional<&CommandReply::msg>("msg"),
    };
    kTable.Read(*this, obj);
    // Has to follow the read, which fills `verdict`. A sent false is a refusal; with no verdict,
    // both `success` and `IsRefusal()` are false.
    success = verdict.value_or(false);
}

void LobbyMember::ParseFromSfsObject(const Sfs::Object& obj) {
    // `InvitationAccepted` takes an empty `userId` as the sign that no member was sent, so the id
    // has to stay required here.
    static const Wire::Table<LobbyMember> kTable{
        Always<&LobbyMember::userId>("userId"),
        Optional<&LobbyMember::nick>("nick"),
        Optional<&LobbyMember::avatar>("avatar"),
        Optional<&LobbyMember::role>("role"),
    };
    kTable.Read(*this, obj);
}

void UserDetailReply::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<UserDetailReply> kTable{
        Optional<&UserDetailReply::refreshCode>("refreshCode"),
        Optional<&UserDetailReply::code>("code"),
        Optional<&UserDetailReply::role>("role"),
    };
    kTable.Read(*this, obj);
}

void LobbyPresence::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<LobbyPresence> kTable{
        Always<&LobbyPresence::userId>("userId"),
        Optional<&LobbyPresence::inRoom>("inRoom"),
    };
    kTable.Read(*this, obj);
}

void LobbyUsersReply::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<LobbyUsersReply> kTable{
        Optional<&LobbyUsersReply::users>("users"),
    };
    kTable.Read(*this, obj);
}

void BattleRoomTicket::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<BattleRoomTicket> kTable{
        Optional<&BattleRoomTicket::server>("server"),
        Optional<&BattleRoomTicket::roomName>("roomName"),
    };
    kTable.Read(*this, obj);
}

void MembersReply::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<MembersReply> kTable{
        Optional<&MembersReply::success>("success"),
        Optional<&MembersReply::msg>("msg"),
        Optional<&MembersReply::error>("error"),
        Optional<&MembersReply::members>("members"),
    };
    kTable.Read(*this, obj);
}

void CreateUserReply::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<CreateUserReply> kTable{
        Optional<&CreateUserReply::success, OkText>("success"),
        Optional<&CreateUserReply::genresValid>("genresValid"),
        Optional<&CreateUserReply::genresInvalid>("genresInvalid"),
        Optional<&CreateUserReply::users>("users"),
    };
    kTable.Read(*this, obj);
}

void HeroPoolReply::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<HeroPoolReply> kTable{
        Optional<&HeroPoolReply::verdict>("success"),
        Optional<&HeroPoolReply::props>("props"),
        Optional<&HeroPoolReply::heroPool>("heroPool"),
        Optional<&HeroPoolReply::times>("times"),
    };
    kTable.Read(*this, obj);
    // The verdict alone decides, so a success does not promise that `props` or `heroPool` holds
    // anything.
    success = verdict.value_or(false);
}

void UserReply::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<UserReply> kTable{
        Optional<&UserReply::verdict>("success"), Optional<&UserReply::user>("user"),
        Optional<&UserReply::cardId>("cardId"),   Optional<&UserReply::refreshed>("refreshed"),
        Optional<&UserReply::confId>("confId"),
    };
    kTable.Read(*this, obj);
    // An "ok" without a user is no success, but no refusal either: `IsRefusal()` is false for
    // "ok", so the caller must not conclude that nothing was done.
    success = verdict == kOk && user;
}

void UserList::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<UserList> kTable{
        Always<&UserList::users>("users"),
    };
    kTable.Read(*this, obj);
}

void EquipmentReply::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<EquipmentReply> kTable{
        Optional<&EquipmentReply::verdict>("success"),
        Optional<&EquipmentReply::vo>("vo"),
    };
    kTable.Read(*this, obj);
    // As with `UserReply`, a true `success` guarantees that the pointer is not null.
    success = verdict == kOk && vo;
}

void EquipmentPoolReply::ParseFromSfsObject(const Sfs::Object& obj) {
    static const Wire::Table<EquipmentPoolReply> kTable{
        Optional<&EquipmentPoolReply::verdict>("success"),
        Optional<&EquipmentPoolReply::pool>("pool"),
    };
    kTable.Read(*this, obj);
    // Here the payload has no say: "ok" with an empty pool still counts as a success.
    success = verdict == kOk;
}

}  // namespace Yoln
