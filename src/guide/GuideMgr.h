#pragma once

#include <functional>

#include "core/MonoSingleton.h"
#include "core/sound/SoundManager.h"

namespace Yoln {

class APIMgr;
struct CardBase;
class UIHomeBattleView;

/// The tutorial's controller. It leads a new player through a scripted battle, a guided first match and a hero upgrade.
/// The progress is kept with the account; the phase in force is kept here, for this run.
class GuideMgr final : public MonoSingleton<GuideMgr> {
public:
    using Action = std::function<void()>;

    /// The values of the account's `GuideStatus`. Anything lower is a new player.
    enum Progress { kBattleCreated = 1, kFirstMatchRequested = 2, kFinished = 3 };
    /// The room variable "roomType".
    enum RoomType { kOrdinaryRoom = 0, kScriptedRoom = 1, kFirstMatchRoom = 2 };

    /// Whether the account has yet to begin the tutorial.
    bool IsNewUser() const;
    /// Takes effect here at once; the server's answer is not awaited.
    void SaveProgress(Progress progress);
    /// Takes the phase from the type of the battle room just joined. An unknown type changes nothing.
    void SyncFromRoomType(int roomType);

    // Tips.

    /// Covers the screen with a tip and speaks it. A tap anywhere runs `onTap`.
    void ShowTip(std::string_view textKey, const std::string& voice, Action onTap, bool passTapOn = false);
    /// A tip whose voice is named after its text.
    void ShowTip(const std::string& textKey, Action onTap);
    /// Such a tip that asks for a tap on a control: a tap anywhere closes it and goes on to what lies under it.
    void ShowTip(const std::string& textKey);
    static void CloseTip();
    /// Cuts the last voice short. The name is also reported as a statistic.
    void PlayGuideTipSound(const std::string& soundName);

    // At home.

    /// Begins the step that the account has come to. `view` is absent for a new player, who has no home page yet.
    void Teaching(Ref<UIHomeBattleView> view);
    void FirstBattle();
    void ClickPvpButton();
    void ClickMatchButton();
    /// Finishes the tutorial at once unless the first hero can be upgraded.
    void GuideUpgradeHero();
    void FinishGuide();

    // The scripted battle.

    /// Lets the home page, if there is one, fill its loading bar first.
    void PlayGuideLoading(Action loadingFinished);
    /// Introduces the player's hero as soon as both actors can be seen.
    void ShowFirstTips();
    void ShowMoneyTip();
    /// The player has tapped the frame that introduces the store.
    void ShowYysxCardTip();
    /// The turn of the gold card has begun. Its tip waits for the frames of the first fight that are still to be tapped
    /// through: shown at once, it would hide the one being read, and take the tap meant for it.
    void ShowThjlCardTip();
    /// The store is about to send the purchase of that card.
    void BuyACard(const CardBase& card);
    /// The store has its reply, or has given up on it. The purchase's tip leads on only after that, because the reply
    /// may bring the lesson of the hero's new level.
    void PurchaseAnswered() { _purchaseAnswered = true; }
    /// A command of the script: "Cmd_GuideCmd".
    using ScriptCommand = void (APIMgr::*)(std::function<void()>);
    /// Sends the command, unless its last one has only just been sent and awaits the reply: a tip that asks the
    /// server stays up until then, and a double tap on it must not ask twice. A tap after a while sends it again, and
    /// then only the reply to the last one counts. `replied` runs with the reply.
    void AskScript(ScriptCommand command, Action replied);
    /// Asks the server for the next fight.
    void FinishedBuyACard(Action finished = {});
    /// Opens the store and has the player refresh it.
    void RefreshStore();
    /// True only the first time that it is asked during the scripted battle.
    bool IsFirstShowStatusBarInBattle();
    /// The scripted battle's last turn, whose start ends the match though the foe still lives.
    static constexpr int kScriptedLastTurn = 3;
    /// Whether the scripted battle has come to its last turn.
    bool IsScriptedBattleOver() const;
    /// The scripted battle's match is gone, finished or not: drops the steps that are waiting and ends the phase, so
    /// that the home scene that follows is built as an ordinary one.
    void StopBattleSteps();

    bool IsGuide = false;             ///< the scripted battle is on
    bool IsFirstBattle = false;       ///< the guided first match is on
    bool IsGuideUpgradeHero = false;  ///< the hero-upgrade step is on

    /// The store's slot in which the script offers its purple cards, and the slot that hides the store's pointers.
    static constexpr int kPurpleSlot = 2;
    static constexpr int kNoSlot = -1;

private:
    void ClearPhase();
    /// Follows the frames that point at parts of the match, so that a tip can wait for them.
    void OnLookAtMe(const std::string& what);
    Routine DelayStart();
    Routine CountDownCoroutine();

    Ref<UIHomeBattleView> _uiHomeBattleView;
    bool _boughtAPurpleCard = false;
    bool _boughtAGoldCard = false;
    bool _purchaseAnswered = true;
    /// When the command that is waited for was sent, in game seconds.
    double _scriptAskedAt = 0;
    bool _showedStatusBarInBattle = false;
    /// Whether a frame that points at part of the match waits for its tap, and what is to follow when none does.
    bool _framePointing = false;
    Action _afterFrames;
    SoundManager::SoundClipPtr _cachedSound;
};

}  // namespace Yoln
