#pragma once

#include "core/events/Event.h"
#include "net/socket/Replies.h"

namespace Yoln {

struct GoldCardBought {
    std::string userId;
    std::string cardConfId;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

/// The loser of a duel had to put a card back into the pool.
struct CardDiscarded {
    std::string winner;  ///< user id
    std::string loser;   ///< user id
    std::string confId;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct DefeatAdmitted {
    UserVoPtr lost;
    UserVoPtr winner;  ///< may be null

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct MatchingChanged {
    bool match = false;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

/// Someone came into the team (`member`), or left it (`status` "OUT", with `userId`).
struct InvitationAccepted {
    std::string status;
    std::string userId;
    LobbyMember member;

    bool Left() const { return status == "OUT"; }

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct MemberStatusChanged {
    std::string userId;
    int status = 0;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct MemberKicked {
    std::string userId;
    std::string code;  ///< the kicked player's new team code

    void ParseFromSfsObject(const Sfs::Object& obj);
};

struct TeamEnded {
    std::string code;  ///< the player's new team code
    bool showTip = false;

    void ParseFromSfsObject(const Sfs::Object& obj);
};

/// The messages that the game servers push. Each is checked before it is dispatched: a malformed one is logged and
/// dropped, and no `UserVoPtr` is null unless it says so. Any other message arrives as "Sfs_" and its name, with its
/// `Sfs::Object` as the payload.
namespace SfsEvents {

// From a battle server.
inline constexpr Event<UserVoPtr> MatchingUsersSync{"Sfs_MatchingUsersSync"};
inline constexpr Event<UserVoPtr> SelectHeroFinished{"Sfs_SelectHeroFinished"};
inline constexpr Event<UserVoPtr> UserReady{"Sfs_UserReady"};
inline constexpr Event<UserList> AllUsersSync{"Sfs_AllUsersSync"};
inline constexpr Event<UserList> ReadyBeforeBattle{"Sfs_ReadyBeforeBattle"};
inline constexpr Event<UserList> YolnFinished{"Sfs_YolnFinished"};
inline constexpr Event<DefeatAdmitted> SomebodyAdmitDefeat{"Sfs_SomebodyAdmitDefeat"};
inline constexpr Event<GoldCardBought> SomebodyBoughtAGoldCard{"Sfs_SomebodyBoughtAGoldCard"};
inline constexpr Event<CardDiscarded> DiscardCardByExtra3{"Sfs_DiscardCardByExtra3"};

// From the lobby.
inline constexpr Event<MatchingChanged> Matching{"Sfs_Matching"};
inline constexpr Event<BattleRoomTicket> Matched{"Sfs_Matched"};
inline constexpr Event<Sfs::Object> CancelMatch{"Sfs_CancelMatch"};
inline constexpr Event<InvitationAccepted> AcceptInvitation{"Sfs_AcceptInvitation"};
inline constexpr Event<LobbyMember> TeamMemberJoined{"Sfs_TeamMemberJoined"};
inline constexpr Event<MemberStatusChanged> UserStatusChanged{"Sfs_UserStatusChanged"};
inline constexpr Event<MemberKicked> KickUserFromTeam{"Sfs_KickUserFromTeam"};
inline constexpr Event<TeamEnded> TeamDisbanded{"Sfs_TeamDisbanded"};
inline constexpr Event<LobbyMember> AnyBodyJoinTheBounty{"Sfs_AnyBodyJoinTheBounty"};
inline constexpr Event<LobbyMember> AnyBodyLeaveTheBounty{"Sfs_AnyBodyLeaveTheBounty"};

// From other players: a `ChatVo`'s object, of which only "0" and the "sender_" members can be trusted.
inline constexpr Event<Sfs::Object> PublicChat{"Sfs_PublicChat"};
inline constexpr Event<Sfs::Object> WorldChat{"Sfs_WorldChat"};

/// Reads a message's object into its event's payload, and dispatches that.
void DispatchMessage(std::string_view message, const std::optional<Sfs::Object>& data);

}  // namespace SfsEvents
}  // namespace Yoln
