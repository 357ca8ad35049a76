#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "battle/ArchiveUses.h"
#include "battle/extra/ExtraBase.h"
#include "battle/history/HistoryMatches.h"
#include "battle/vos/Frame.h"
#include "core/MonoSingleton.h"
#include "core/R.h"
#include "core/events/EventPayloads.h"
#include "net/ServerConf.h"
#include "net/records/UserVo.h"

namespace Yoln {

struct BattleRoomTicket;
struct CardDiscarded;
struct CreateUserReply;
struct DefeatAdmitted;
struct GoldCardBought;
struct UserList;
struct VfxText;

namespace Fuzz {
struct MatchProbe;
}

/// The match: it joins a battle room, follows the room's status, replays the server's fights and books their results
/// until the server's own figures arrive. Screens learn of all that through events, and change nothing here but the
/// viewed home and the watch mode.
///
/// A match lasts from `JoinRoom` to `Quit`. Queries answer null, or an absent `Ref`, when they find nothing.
class BattleSimulator final : public MonoSingleton<BattleSimulator> {
public:
    /// Leaves the present game server for the battle server (its `ServerConf` as JSON) and joins that room. Success
    /// ends in the event `BattleRoomJoined`, failure in an alert.
    void JoinRoom(const std::string& serverConf, const std::string& roomName);
    /// Logs out and removes all that the match made. `Status` and `CreateAt` keep their last values.
    void Quit();

    /// The room of a rejoin that the home page has begun and that has not reached the room yet. Kept for the run, so
    /// that a page built again while it is set knows that the rejoin failed or was given up.
    std::string RejoinUnderWay;

    // The room.

    /// Empty outside a match.
    const std::string& RoomName() const { return _currentRoomName; }
    R::BattleStatus Status() const { return _status; }
    /// The phase that the local player is in: once their own equipment pick is over they are buying, while the room
    /// waits for the others' picks.
    R::BattleStatus PlayersPhase() const {
        return _status == R::BattleStatus::SelectEquipment && _pickedThisPhase ? R::BattleStatus::Ready : _status;
    }
    /// Asks the server for the local player's record and shows it: after a request whose outcome is not known, so that
    /// the money, the cards, the offer and the pick are what the server has. Asked once a frame: the record asked for
    /// comes after every request already sent, so requests given up together need only one.
    void SyncMyUser();
    /// The number of the last frame that this turn's replay has played.
    int ReplayedFrame() const { return _replayedFrame; }
    int Turn() const { return _turn; }
    /// Whole seconds until the present step ends.
    int CurStepLastSeconds() const;
    /// Dispatches `UpdateCountDown` every second from `CurStepLastSeconds` down to 0; in the tutorial, -1 once.
    void StartCountDown();
    const std::vector<std::string>& GenresValid() const { return _genresValid; }
    const std::vector<std::string>& GenresInvalid() const { return _genresInvalid; }

    /// The server's Unix milliseconds; -1 before the first join.
    std::int64_t CreateAt = -1;
    /// Players at the start: 4, 6 or 8.
    int RoomSize = 0;
    /// The combat log, by turn.
    std::map<int, std::vector<HistoryMatches>> Histories;

    // The extra mode.

    /// The proposed modes, each {"id", "userId", "votes"} and, on the winner, "win" and "data".
    std::optional<Sfs::Array> Extra;
    /// Null until a mode with rules has won.
    ExtraBasePtr ExtraData;

    /// The mode's rules when that mode is in force: `ExtraAs<Extra7>()`.
    template <class Mode>
    Mode* ExtraAs() const {
        return dynamic_cast<Mode*>(ExtraData.get());
    }
    /// Makes the winner of `Extra`, if there is one, the mode in force, and tells the account store.
    void ParseExtra();
    void SetExtra(const Sfs::Object& data);
    bool VoteFinished() const;

    // Players and their actors.

    /// Mirror players are among them while a turn is fought. Those who are out move to the index of their place.
    const std::vector<UserVoPtr>& UserVos() const { return _userVos; }
    /// In order of creation.
    const HeroActors& Heroes() const { return _heroes; }
    UserVoPtr MyUser() const;
    UserVoPtr QueryUser(std::string_view userId) const;
    /// Takes a player who was kicked from the team off the roster.
    void RemoveUser(std::string_view userId);
    Ref<HeroComponent> QueryHero(std::string_view heroId) const;
    Ref<HeroComponent> QueryHeroByUserId(std::string_view openId) const;
    Ref<HeroComponent> QueryHeroByHomeIndex(int homeIndex) const;
    HeroVoPtr QueryHeroByPetId(std::string_view petId) const;
    /// At most one real player is left alive.
    bool IsBattleFinished() const;

    // What the player looks at.

    int CurrentViewBattleIndex() const { return _currentViewBattleIndex; }
    /// During a fight this mutes the duels out of view. The caller dispatches `ViewBattleByHomeIndex`.
    void SetCurrentViewBattleIndex(int homeIndex);
    bool WatchMode() const { return _watchMode; }
    /// Switching it on views the player with the most hit points.
    void SetWatchMode(bool watching);
    /// Views the local player's hero, or does `ChooseHomeToWatch` when that player is out.
    void ChangeViewToSelf();
    /// In watch mode, follows the living player whose home is viewed, or else the one with the most hit points.
    void ChooseHomeToWatch();
    bool InMyHome() const;
    bool CanShowReadyButton() const;
    /// The local player is still fighting, or has yet to press ready.
    bool NeedWarning() const;
    /// The left and right fighters of the viewed duel, in the statuses `Battle` and `GoHome`.
    std::optional<std::array<Ref<HeroComponent>, 2>> MatchHeroes() const;
    /// The hero id of the player whose home is viewed.
    std::optional<std::string> CurrentHeroesInView() const;
    /// False only while the viewed duel is undecided.
    bool CurrentSceneHaveResult() const;
    bool LoadingViewIsShowing() const;
    bool IsShowingResultView() const;

    // Results.

    /// Opens the ranking, or hands the context to the end screen that is already open.
    void TryOpenResultView(const std::shared_ptr<UIBattleResultContext>& context);
    /// Gives the worst free place to a player who is out or, once the match has `finished`, to any player.
    void CheckOrder(UserVoPtr player, bool finished);
    /// What a loss of `cost` hit points really costs: nothing, if it is fatal and the player has a reversal to spend.
    int UserHasReverseTimes(UserVo& player, int cost);

    // The tutorial.

    /// Asks the lobby for the scripted battle, joins it and shows it.
    void CreateGuideRoom1();
    /// Asks the lobby for the guided first match, which then arrives like any other.
    void CreateGuideRoom2();
    /// Brings the local player's hero on stage.
    void ThisIsYourHero();
    /// The tip that leads to a purple card in the store.
    void GuideOfferPurpleCard(const std::string& voice);
    /// The local player's hero has gained a level; its first is explained with a picture.
    void GuideBuyAPurpleCardTip();
    /// Closes the tip, and opens the store with fresh cards.
    void RefreshStore();
    /// The closing tip. Its tap closes it and runs `finished`.
    void GuideFinished(std::function<void()> finished);
    /// Goes on with the script once a turn's store has opened.
    void GuideByNewTurn(int turnNum);
    /// Points at the status bars.
    void GuideShowStatusBarTip();

private:
    using HeroRef = Ref<HeroComponent>;
    /// Puts an effect's template on the battlefield.
    using Placement = std::function<void(const Template&)>;

    /// Wraps a callback that is kept for later, so that it is skipped once this match is over.
    template <class F>
    Bound<F> InMatch(F callback) const {
        return {_characters, std::move(callback)};
    }

    // BattleSimulator.cpp: the roster.
    UserVoPtr MergeKnown(const UserVo& fresh);
    UserVoPtr MergeOrAppend(const UserVoPtr& fresh);
    /// Does nothing for a player without a known hero, or whose hero has an actor already.
    void CreateHero(const UserVoPtr& player);
    void RemoveHeroes(const std::function<bool(const UserVo&)>& leaves);
    void RemoveDeadAndMirrorHeroes();

    // BattleSimulatorJoin.cpp
    void OnRoomJoined(bool joined, const std::string& message);
    /// Takes the room's state as it stands, and listens to what changes it.
    void FollowRoom(const Sfs::Object& variables);
    void OnLoggedIn();
    /// A variable that is absent or malformed leaves the old value.
    void ReadRoom(const Sfs::Object& variables);
    static void ReadMilliseconds(const Sfs::Object& variables, std::string_view name, std::int64_t& time);
    void ReadTurn(const Sfs::Object& variables);
    bool ReadStatus(const Sfs::Object& variables);
    void ReadRoomSize(const Sfs::Object& variables);
    void ListenToRoom();
    void OnUserCreated(const CreateUserReply& reply);
    void OnMatchingUsersSync(const UserVoPtr& fresh);
    void OnSelectHeroFinished(const UserVoPtr& fresh);
    void OnUserReady(const UserVoPtr& fresh);
    void OnAllUsersSync(const UserList& push);
    void OnSomebodyBoughtAGoldCard(const GoldCardBought& push);
    void OnDiscardCardByExtra3(const CardDiscarded& push);

    // BattleSimulatorGuide.cpp
    void OnGuideRoomCreated(const BattleRoomTicket& ticket);
    void BattleRoomJoinedHandler();
    void LoadingFinished();
    Routine LoadBattleScene();
    void ShowGuideBattle();
    HeroRef MyHero() const;
    Routine DelayOpenDesView();

    // BattleSimulatorExtra.cpp
    void ReadExtra(const Sfs::Object& variables);

    // BattleSimulatorStatus.cpp
    void OnRoomVariablesUpdate(const Sfs::RoomVariablesEvent& update);
    void EnterStatus(R::BattleStatus previous);
    void Change2ReadyStatus(R::BattleStatus previous);
    void OnUsersSynced(const UserList& reply);
    void OnReadyBeforeBattle(const UserList& push);
    void MoveToFightingPlaces(bool rightNow);
    Routine GoFightingStatusNextStep(bool rightNow);
    Routine LeaveBattlefieldDelay();
    void TakeEndPositions();
    void OnEquipmentOffered(const UserVoPtr& fresh);
    void OnMyUserSynced(const UserVoPtr& fresh);
    void OnYolnFinished(const UserList& push);
    void OpenResultView();
    void ShowDeathOnce();
    Routine CountDown();

    // BattleSimulatorViewing.cpp
    void View(int homeIndex);
    /// Where the player's duel is fought.
    int DuelHomeOf(const UserVo& player) const;
    /// Where the player's hero is at present.
    int WhereaboutsOf(const UserVo& player) const;
    /// The viewed home is the player's or the opponent's. False without an opponent.
    bool DuelIsInView(const UserVo& player) const;

    // BattleSimulatorReplay.cpp
    void StartReplay(TurnFrames frames);
    void OnFramesChanged(const Sfs::Object& variables);
    void OnRejoinBattleRoom();
    void RejoinFight(const Sfs::Object& variables);
    Routine SimulateFrames();
    /// Applies what is left of a running replay at once.
    void FlushReplay();
    void PlayFrame(const Frame& frame);
    void ReplayAction(int frameNum, const ActionPtr& action);
    void DisplayAction(int currentFrame, int frameNum, const ActionPtr& action, HeroComponent& from,
                       HeroComponent* target);
    void FinishTurn();
    /// False when the action cannot be placed in a duel.
    bool AddHistory(int turn, const Action& action, const HeroComponent& from, const HeroComponent* target);

    // BattleSimulatorDuels.cpp
    void CheckDuels();
    void SettleDuel(HeroComponent& loser);
    void SettleDraws();
    void Charge(const UserVoPtr& player, const UserVo& opponent, int stake);
    void ShowVsResultMessage(const UserVoPtr& winner, const UserVoPtr& loser);
    void PlayMessageAudio(const std::string& tag);
    void SomeoneEliminated(const UserVo& player);
    void OnSomebodyAdmitDefeat(const DefeatAdmitted& push);

    // BattleSimulatorEffects.cpp
    void AddVfx1();
    void AddPets();
    void AddVfx2(HeroComponent& hc, HeroComponent* target, const Action& action);
    void AddVfxEffect(HeroComponent& from, HeroComponent* target, const Action* action, const VfxText& vfx);
    void AddCardSpecificEffect(HeroComponent& from, HeroComponent& target, const Action& action,
                               const std::string& name);
    void AddEffectAtPet(const std::string& name, HeroRef petOwner, const std::string& petId, HeroRef namedAfter);
    void LoadEffect(const std::string& name, Placement place);
    Node& PlayCardEffect(const Template& effect, HeroComponent& hero);
    Node& KeepCardEffect(Node& effect, const HeroComponent& hero);
    /// Lets the card effects of those heroes fade; with no ids, those of all heroes.
    void RemoveCardVfx(std::span<const std::string> heroIds = {});
    void PetAttack(HeroComponent& from, HeroComponent& target, const Action& action,
                   const std::string& petAttackEffect);
    Routine RemoveDeadPet(Ref<Node> pet);

    friend class ActionDisplay;
    // Plays a room without a server, for the fuzzers.
    friend struct Fuzz::MatchProbe;

    Ref<Node> _characters;  // the actors' parent; it lives as long as the match, so it also owns the listeners
    HeroActors _heroes;
    int _turn = 0;
    std::int64_t _nextStepTime = 0;  // the server's Unix milliseconds
    R::BattleStatus _status = R::BattleStatus::Ready;
    std::vector<UserVoPtr> _userVos;
    std::vector<std::string> _genresValid;
    std::vector<std::string> _genresInvalid;
    bool _watchMode = false;
    int _currentViewBattleIndex = 0;
    std::optional<ServerConf> _currentServerConf;
    std::string _currentRoomName;
    int _storeRefreshedTurn = -1;
    /// The local player's pick of this equipment phase is over.
    bool _pickedThisPhase = false;
    std::int64_t _myUserSyncedFrame = -1;
    std::vector<Ref<Node>> _cardVfxObjects;
    TurnFrames _replay;
    std::size_t _nextFrame = 0;  // in `_replay.Frames`
    int _replayedFrame = 0;
    ArchiveUses _cachedAudioBundles;
};

}  // namespace Yoln
