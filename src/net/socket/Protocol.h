#pragma once

/// The names of the game servers' commands, and of the two messages that players may send. The messages that the
/// servers push are in `SfsEvents`.
namespace Yoln::Protocol {

// To a zone.
inline constexpr const char* Cmd_Heartbeat = "Cmd_Heartbeat";
inline constexpr const char* Cmd_UpdateUserDetail = "Cmd_UpdateUserDetail";
inline constexpr const char* Cmd_UpdateUserDetailToBattle = "Cmd_UpdateUserDetailToBattle";
inline constexpr const char* Cmd_QueryRoom = "Cmd_QueryRoom";

// To the lobby room.
inline constexpr const char* Cmd_QueryUsersInLobbyRoom = "Cmd_QueryUsersInLobbyRoom";
inline constexpr const char* Cmd_KickFromTeam = "Cmd_KickFromTeam";
inline constexpr const char* Cmd_SetRoomSize = "Cmd_SetRoomSize";
inline constexpr const char* Cmd_SyncUserScene = "Cmd_SyncUserScene";
inline constexpr const char* Cmd_CreateGuideRoom = "Cmd_CreateGuideRoom";
inline constexpr const char* Cmd_Match = "Cmd_Match";
inline constexpr const char* Cmd_AcceptInvitationInGame = "Cmd_AcceptInvitationInGame";
inline constexpr const char* Cmd_AcceptInvitationOutGame = "Cmd_AcceptInvitationOutGame";
inline constexpr const char* Cmd_LeaveCurrentTeam = "Cmd_LeaveCurrentTeam";
inline constexpr const char* Cmd_UpdateUserStatus = "Cmd_UpdateUserStatus";
inline constexpr const char* Cmd_MatchBountyMode = "Cmd_MatchBountyMode";
inline constexpr const char* Cmd_SendMessageToTeam = "Cmd_SendMessageToTeam";

// To a battle room.
inline constexpr const char* Cmd_CreateUser = "Cmd_CreateUser";
inline constexpr const char* Cmd_LoadingFinished = "Cmd_LoadingFinished";
inline constexpr const char* Cmd_SelectHero = "Cmd_SelectHero";
inline constexpr const char* Cmd_UseProp = "Cmd_UseProp";
inline constexpr const char* Cmd_VoteExtra = "Cmd_VoteExtra";
inline constexpr const char* Cmd_UserReady = "Cmd_UserReady";
inline constexpr const char* Cmd_UserSync = "Cmd_UserSync";
inline constexpr const char* Cmd_UsersSync = "Cmd_UsersSync";
inline constexpr const char* Cmd_LockCardPool = "Cmd_LockCardPool";
inline constexpr const char* Cmd_RefreshCardPool = "Cmd_RefreshCardPool";
inline constexpr const char* Cmd_BuyCard = "Cmd_BuyCard";
inline constexpr const char* Cmd_SelectEquipment = "Cmd_SelectEquipment";
inline constexpr const char* Cmd_RefreshEquipmentPool = "Cmd_RefreshEquipmentPool";
inline constexpr const char* Cmd_AdmitDefeat = "Cmd_AdmitDefeat";
inline constexpr const char* Cmd_LeaveBattle = "Cmd_LeaveBattle";
inline constexpr const char* Cmd_GuideCmd = "Cmd_GuideCmd";

inline constexpr const char* PublicChat = "PublicChat";
inline constexpr const char* WorldChat = "WorldChat";

/// The build code as lobby commands carry it; 0 when the build has none.
int BuildCode();

}  // namespace Yoln::Protocol
