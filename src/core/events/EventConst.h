/*
 * Names the shared events and fixes the payload type of each, so that sender and listener agree on
 * it through one constant. This matters because CustomEvent carries the payload as std::any, which
 * gives a value back only as the exact type that was stored. An event without a payload just
 * signals that something happened, and its listener has to fetch any details elsewhere. Where a
 * payload is a shared pointer, listeners see the same object, so a change made by one is visible
 * to the others.
 */
#pragma once

#include "core/events/Event.h"
#include "core/events/EventPayloads.h"

/// The events that the game's areas share.
namespace Yoln::EventConst {

// General.
inline constexpr Event<> LanguageChanged{"languageChanged"};
inline constexpr Event<> FitBaseChanged{"FitBaseChanged"};
inline constexpr Event<> ActorAnimationSound{"ActorAnimationSound"};

// The game-server connection.
inline constexpr Event<Sfs::ConnectionEvent> ConnectSuccess{"ConnectSuccess"};
// Has the same payload type as ConnectSuccess, so the two are told apart by the event itself.
inline constexpr Event<Sfs::ConnectionEvent> ConnectFailed{"ConnectFailed"};
// Unlike the two above, this carries plain text rather than a connection event.
inline constexpr Event<std::string> ConnectLost{"ConnectLost"};  ///< the reason
inline constexpr Event<Sfs::LoginEvent> LoginSuccess{"LoginSuccess"};
// Its payload differs from that of LoginSuccess, so one handler cannot read both in the same way.
inline constexpr Event<Sfs::LoginErrorEvent> LoginFailed{"LoginFailed"};
inline constexpr Event<Sfs::RoomVariablesEvent> RoomVariablesUpdate{"RoomVariablesUpdate"};

// The account and the home screens.
inline constexpr Event<std::shared_ptr<HomeBoxInfoVO>> UpdateUserBoxInfo{"UpdateUserBoxInfo"};  ///< may be null
inline constexpr Event<> UserInfoChanged{"UserInfoChanged"};
inline constexpr Event<> UpdateUserInfo{"UpdateUserInfo"};
inline constexpr Event<bool> HomeSceneShowUserInfo{"HomeSceneShowUserInfo"};
inline constexpr Event<bool> HomeSceneShowMenus{"HomeSceneShowMenus"};
// A whole number: 45 stands for 45 per cent, not a fraction such as 0.45.
inline constexpr Event<int> HomeLoadingProgress{"HomeLoadingProgress"};      ///< per cent
inline constexpr Event<int> SceneUIPositionChange{"SceneUIPositionChange"};  ///< menu index
// The text differs from the constant's name; code that goes by text has to use "Home_Y_Offset".
inline constexpr Event<float> HomeBattle_Y_Offset{"Home_Y_Offset"};
inline constexpr Event<> DestroyHomeUI{"DestroyHomeUI"};
inline constexpr Event<> RejoinBattleRoom{"RejoinBattleRoom"};

// The state of the match.
inline constexpr Event<> BattleRoomJoined{"RoomJoined"};
inline constexpr Event<> MatchingUsersSync{"MatchingUsersSync"};
inline constexpr Event<R::BattleStatus> UpdateStatus{"UpdateStatus"};
// A std::string, so a sender has to convert the number first: turn 3 travels as "3".
inline constexpr Event<std::string> UpdateTurn{"UpdateTurn"};    ///< the number as text
// As -1 means none, 0 remains a real countdown that has run out.
inline constexpr Event<int> UpdateCountDown{"UpdateCountDown"};  ///< seconds; -1 for no countdown
inline constexpr Event<bool> ShowReadyButton{"ShowReadyButton"};
inline constexpr Event<> MatchFinishedHandler{"MatchFinishedHandler"};
inline constexpr Event<> TurnFinished{"TurnFinished"};
inline constexpr Event<> RefreshStore{"RefreshStore"};
inline constexpr Event<> OpenStoreView{"OpenStoreView"};
inline constexpr Event<> ViewBattleByHomeIndex{"ViewBattleByHomeIndex"};
inline constexpr Event<std::shared_ptr<UserVo>> UserSynced{"UserSynced"};
inline constexpr Event<std::string> RefreshUserItemInBattle{"RefreshUserItemInBattle"};                ///< user id
inline constexpr Event<std::string> DelMatchIconInUserItemInBattle{"DelMatchIconInUserItemInBattle"};  ///< user id
inline constexpr Event<HeroActors> InitStatusBarInBattle{"InitStatusBarInBattle"};
// Shares its payload type with InitStatusBarInBattle, so both can be fed from the same data.
inline constexpr Event<HeroActors> RefreshStatusBarInBattle{"RefreshStatusBarInBattle"};
// An empty id is a wildcard here, so a sender that means one hero must make sure that its id is
// filled in.
inline constexpr Event<std::string> HideStatusBar{"HideStatusBar"};  ///< hero id; empty for any
// Its text is "BattleEnd_ResultView", without the "TryOpen" of the constant.
inline constexpr Event<std::shared_ptr<UIBattleResultContext>> BattleEnd_TryOpenResultView{"BattleEnd_ResultView"};

// The replay of a fight. A text payload is the hero's id.
inline constexpr Event<HeroManaChange> UpdateMpStatusBarInBattle{"UpdateMpStatusBarInBattle"};
// Absolute, although the next event has the same payload type: 80 here means that the hero now has
// 80.
inline constexpr Event<HeroValueChange> UpdateHpStatusBarInBattle{"UpdateHpStatusBarInBattle"};  ///< the new value
// Relative: 80 here raises a limit of 300 to 380. Sending the new limit instead would add it on
// top of the old one.
inline constexpr Event<HeroValueChange> UpdateHpUpperLimitStatusBarInBattle{
    "UpdateHpUpperLimitStatusBarInBattle"};  ///< the increment
inline constexpr Event<std::shared_ptr<HeroVo>> HeroSynced{"HeroSynced"};
inline constexpr Event<std::shared_ptr<Action>> SyncHeroSpeed{"SyncHeroSpeed"};
inline constexpr Event<std::string> SyncMark{"SyncMark"};
inline constexpr Event<std::string> RefreshBuffs{"RefreshBuffs"};
// This and the next five come in pairs, one to start a state and one to end it, both with the
// hero's id.
inline constexpr Event<std::string> Dizzy{"Dizzy"};
inline constexpr Event<std::string> CancelDizzy{"CancelDizzy"};
inline constexpr Event<std::string> Disarmed{"Disarmed"};
inline constexpr Event<std::string> CancelDisarmed{"CancelDisarmed"};
inline constexpr Event<std::string> Silence{"Silence"};
inline constexpr Event<std::string> CancelSilence{"CancelSilence"};

// Floating numbers, names and pet bars.
inline constexpr Event<BubbleData> NewBubble{"NewBubble"};
inline constexpr Event<Engine::Ref<HeroComponent>> AddBubbleFollowed{"AddBubbleFollowed"};
inline constexpr Event<PetAdded> AddBubblePet{"AddBubblePet"};
inline constexpr Event<std::shared_ptr<PetVo>> BubblePetRefresh{"BubblePetRefresh"};
// Carries just the id, where the refresh above carries the whole pet.
inline constexpr Event<std::string> BubblePetRemove{"BubblePetRemove"};  ///< pet id

// The in-battle screens among themselves.
inline constexpr Event<> ShowGenreView{"ShowGenreView"};
inline constexpr Event<> CloseGenreView{"CloseGenreView"};
// False stands for the other kind of comparison data, so a listener should check the flag before
// redrawing.
inline constexpr Event<bool> ComparisonDataChanged{"ComparisonDataChanged"};  ///< true for healing
inline constexpr Event<> ComparisonDataClear{"ComparisonDataClear"};
inline constexpr Event<bool> ShowMainUIBottomBlackBg{"ShowMainUIBottomBlackBg"};
inline constexpr Event<> FocusToMoney{"FocusToMoney"};

// The tutorial.
inline constexpr Event<> Guide_Money{"Guide_Money"};
// The texts of this event and the next lack the "Guide_" prefix that their constants have.
inline constexpr Event<> Guide_OpenStoreViewAndRefreshPool{"OpenStoreViewAndRefreshPool"};
inline constexpr Event<> Guide_RefreshCardPool{"RefreshCardPool"};
// An empty text is a message of its own, which says that there is no longer anything to point at.
inline constexpr Event<std::string> Guide_LookAtMe{"Guide_LookAtMe"};  ///< what to point at; empty for nothing
// With -1 for none, slot 0 stays usable as a target.
inline constexpr Event<int> Guide_FingerACard{"Guide_FingerACard"};    ///< store slot; -1 for none
inline constexpr Event<bool> Guide_FingerRefreshButton{"Guide_FingerRefreshButton"};

}  // namespace Yoln::EventConst
