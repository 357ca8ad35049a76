/*
 * Sends the commands for the game servers, to the zone or to the current room, and converts each
 * raw reply into the type its caller asked for. A command passes through one of two small senders,
 * which wrap the callback in a reader chosen by the callback's type. A reply that is missing or
 * cannot be read reaches a typed callback as a default-constructed record, so callers test the
 * record's fields rather than wait for an error. The few commands that need the raw reply, or only
 * one member of it, call the socket manager directly.
 */
#include "net/NetworkConfig.h"
#include "net/Notify.h"
#include "net/api/APIMgr.h"
#include "net/records/Wire.h"
#include "net/socket/Protocol.h"
#include "net/socket/SfsMgr.h"

namespace Yoln {

using namespace Protocol;

namespace {

// Adapts a typed callback to the raw reply. `Reply` is deduced from the callback's exact
// `std::function` type, so a bare lambda that takes a record does not match. An empty callback
// stays empty, and the reply is then not decoded.
template <class Reply>
SfsMgr::ReplyCallback Reading(APIMgr::Callback<Reply> finished) {
    if (!finished) return {};
    return [finished = std::move(finished)](const std::optional<Sfs::Object>& data) {
        // Two fallbacks in a row: no data is read as an empty object, and an object that cannot be
        // read becomes `Reply()`. The callback therefore runs in both cases and cannot tell them
        // apart.
        finished(Wire::TryRead<Reply>(data.value_or(Sfs::Object())).value_or(Reply()));
    };
}

// Chosen for callbacks without a parameter. It runs them whatever the reply holds, so completion
// here does not mean that the server agreed.
SfsMgr::ReplyCallback Reading(APIMgr::Done finished) {
    return [finished = std::move(finished)](const std::optional<Sfs::Object>&) { Notify(finished); };
}

template <class Finished>
void ToZone(const char* cmd, const Sfs::Object& parameters, Finished finished) {
    SfsMgr::Instance().SendExtensionRequest(cmd, parameters, Reading(std::move(finished)));
}

// The default template argument lets a command without a callback leave it out; it then goes
// through the `Done` overload of `Reading`.
template <class Finished = APIMgr::Done>
void ToRoom(const char* cmd, const Sfs::Object& parameters, Finished finished = {}) {
    SfsMgr::Instance().SendRoomRequest(cmd, parameters, Reading(std::move(finished)));
}

// Reduces a `CommandReply` to its success flag; the message is dropped. The result is never empty,
// even when `finished` is, so the reply is still decoded.
APIMgr::Callback<CommandReply> SuccessTo(APIMgr::Callback<bool> finished) {
    return [finished = std::move(finished)](const CommandReply& reply) { Notify(finished, reply.success); };
}

}  // namespace

void APIMgr::UpdateUserDetail(const std::string& nick, const std::string& avatar, const std::string& unlock,
                              const std::string& teamCode, bool refreshCode, Callback<UserDetailReply> finished) {
    ToZone(Cmd_UpdateUserDetail,
           {{"nickName", nick},
            {"avatar", avatar},
            {"unlock", unlock},
            {"teamCode", teamCode},
            {"refreshCode", refreshCode}},
           finished);
}

void APIMgr::UpdateUserDetailToBattle(const std::string& nick, const std::string& avatar, Done finished) {
    ToZone(Cmd_UpdateUserDetailToBattle, {{"nickName", nick}, {"avatar", avatar}}, finished);
}

// Passes the callback on unwrapped, so the caller can tell a missing reply from an empty one,
// which `Reading` would hide.
void APIMgr::QueryRoom(const std::string& roomName, Callback<std::optional<Sfs::Object>> finished) {
    SfsMgr::Instance().SendExtensionRequest(Cmd_QueryRoom, {{"roomName", roomName}}, std::move(finished));
}

void APIMgr::JoinRoom(const std::string& roomName,
                      std::function<void(bool joined, const std::string& errorMessage)> finished) {
    const NetworkConfig* network = NetworkConfig::Instance();
    // Without a configuration the room is asked for with an empty password.
    SfsMgr::Instance().JoinRoom(roomName, network ? network->RoomPassword : "", std::move(finished));
}

// Lobby commands that take parameters also send the client's `BuildCode()`, here and below under
// "code", except where an invitation needs that key.
void APIMgr::QueryUsersInLobbyRoom(const std::vector<std::string>& userIds, Callback<LobbyUsersReply> finished) {
    ToRoom(Cmd_QueryUsersInLobbyRoom, {{"code", BuildCode()}, {"userIds", Sfs::Array::From(userIds)}}, finished);
}

void APIMgr::KickFromTeam(const std::string& targetUserId, Done finished) {
    ToRoom(Cmd_KickFromTeam, {{"code", BuildCode()}, {"userId", targetUserId}}, finished);
}

void APIMgr::SetRoomSize(int size, Callback<bool> finished) {
    ToRoom(Cmd_SetRoomSize, {{"code", BuildCode()}, {"size", size}}, SuccessTo(finished));
}

void APIMgr::SyncUserScene(const std::string& scene, Callback<bool> finished) {
    ToRoom(Cmd_SyncUserScene, {{"code", BuildCode()}, {"scene", scene}}, SuccessTo(finished));
}

void APIMgr::CreateGuideRoom(int roomType, Callback<BattleRoomTicket> finished) {
    ToRoom(Cmd_CreateGuideRoom, {{"code", BuildCode()}, {"type", roomType}}, finished);
}

void APIMgr::Match(bool match, std::function<void(bool match, bool success, const std::string& msg)> finished) {
    // The type is spelled out because `ToRoom` could not deduce the reply type from a bare lambda.
    // Capturing `match` gives each reply the direction of its own request, even when a start and a
    // cancel are both under way.
    const Callback<CommandReply> replied = [match, finished](const CommandReply& reply) {
        Notify(finished, match, reply.success, reply.msg);
    };
    ToRoom(Cmd_Match, {{"code", BuildCode()}, {"match", match}}, replied);
}

void APIMgr::AcceptInvitationOutGame(const std::string& inviterId, const std::string& code,
                                     Callback<MembersReply> finished) {
    // "code" holds the invitation's code here, so the build code travels as "vcode". Swapping the
    // two would send each value under the other's key.
    ToRoom(Cmd_AcceptInvitationOutGame, {{"vcode", BuildCode()}, {"inviterId", inviterId}, {"code", code}}, finished);
}

void APIMgr::LeaveCurrentTeam(Done finished) {
    // Bound because the lambda uses `this` and runs only when the reply arrives. The status goes
    // out after that reply and before `finished`, so whatever the caller sends from its callback
    // follows the status update.
    const Done left = Bind([this, finished] {
        UpdateUserStatus(0);
        Notify(finished);
    });
    ToRoom(Cmd_LeaveCurrentTeam, {{"code", BuildCode()}}, left);
}

void APIMgr::UpdateUserStatus(int status) {
    ToRoom(Cmd_UpdateUserStatus, {{"code", BuildCode()}, {"status", status}});
}

void APIMgr::MatchBountyMode(Callback<MembersReply> finished) {
    ToRoom(Cmd_MatchBountyMode, {}, finished);
}

void APIMgr::CreateUser(const std::string&, const std::string&, Callback<CreateUserReply> finished) {
    ToRoom(Cmd_CreateUser, {}, finished);
}

void APIMgr::LoadingFinished(Done finished) {
    ToRoom(Cmd_LoadingFinished, {}, finished);
}

void APIMgr::SelectHero(const std::string& heroConfId, bool confirmed, Callback<CommandReply> finished) {
    ToRoom(Cmd_SelectHero, {{"heroConfId", heroConfId}, {"confirmed", confirmed}}, finished);
}

// Goes out as `Cmd_UseProp` without parameters, so nothing in the request itself mentions the hero
// pool.
void APIMgr::RefreshHeroPool(Callback<HeroPoolReply> finished) {
    ToRoom(Cmd_UseProp, {}, finished);
}

void APIMgr::ExtraVote(int extraModeId) {
    ToRoom(Cmd_VoteExtra, {{"id", extraModeId}});
}

void APIMgr::UserReady(const std::string& userId) {
    ToRoom(Cmd_UserReady, {{"id", userId}});
}

// Reads only the reply's "user" member, which `ToRoom` cannot do, as it decodes the whole object.
// No reply, no such member and an unreadable one all give null.
void APIMgr::UserSync(const std::string& userId, Callback<UserVoPtr> finished) {
    SfsMgr::Instance().SendRoomRequest(
        Cmd_UserSync, {{"id", userId}}, [finished](const std::optional<Sfs::Object>& data) {
            Notify(finished, Wire::TryRead<UserVoPtr>(data.value_or(Sfs::Object()), "user").value_or(nullptr));
        });
}

void APIMgr::UsersSync(Callback<UserList> finished) {
    ToRoom(Cmd_UsersSync, {}, finished);
}

// The card pool commands name the player under "id", while the equipment commands below use
// "userId". Keep the keys apart when copying a call.
void APIMgr::UserLockCardPool(const std::string& userId, bool lockIt) {
    ToRoom(Cmd_LockCardPool, {{"id", userId}, {"lockIt", lockIt}});
}

void APIMgr::UserRefreshCardPool(const std::string& userId, Callback<UserReply> finished) {
    ToRoom(Cmd_RefreshCardPool, {{"id", userId}}, finished);
}

void APIMgr::UserBuyCard(const std::string& userId, const std::string& cardId, Callback<UserReply> finished) {
    ToRoom(Cmd_BuyCard, {{"id", userId}, {"cardId", cardId}}, finished);
}

void APIMgr::SelectEquipment(const std::string& userId, const std::string& equipmentId,
                             Callback<EquipmentReply> finished) {
    ToRoom(Cmd_SelectEquipment, {{"userId", userId}, {"equipmentId", equipmentId}}, finished);
}

void APIMgr::RefreshEquipmentsPool(const std::string& userId, Callback<EquipmentPoolReply> finished) {
    ToRoom(Cmd_RefreshEquipmentPool, {{"userId", userId}}, finished);
}

void APIMgr::AdmitDefeat(Callback<CommandReply> finished) {
    ToRoom(Cmd_AdmitDefeat, {}, finished);
}

void APIMgr::LeaveBattle(Done finished) {
    ToRoom(Cmd_LeaveBattle, {}, finished);
}

// The four tutorial steps share `Cmd_GuideCmd` and differ only in the "cmd" text, so a mistyped
// text still compiles and is still sent.
void APIMgr::GuideStartATurn(Done finished) {
    ToRoom(Cmd_GuideCmd, {{"cmd", "startATurn"}}, finished);
}

// Offers no callback, so a caller cannot wait for this step as it can for the other three.
void APIMgr::GuideChangeFirstCard() {
    ToRoom(Cmd_GuideCmd, {{"cmd", "changeFirstCard"}});
}

void APIMgr::GuideCanRefreshPurpleCard(Done finished) {
    ToRoom(Cmd_GuideCmd, {{"cmd", "refreshPurpleCard"}}, finished);
}

void APIMgr::GuideCanRefreshGoldCard(Done finished) {
    ToRoom(Cmd_GuideCmd, {{"cmd", "refreshGoldCard"}}, finished);
}

}  // namespace Yoln
