/*
 * Replays the recorded frames of a fight as displayed actions. A new set of frames and a rejoin
 * both end in `StartReplay`, which resets the cursor `_nextFrame` and restarts the routine
 * `SimulateFrames`. The routine hands frame after frame to `PlayFrame`, and `FlushReplay` can take
 * over from the same cursor to play the rest without waiting. Either way `FinishTurn` closes the
 * replay.
 */
#include "battle/ActionDisplay.h"
#include "battle/BattleSimulator.h"
#include "battle/GameConf.h"
#include "battle/actors/HeroComponent.h"
#include "battle_ui/comparison/ComparisonHelper.h"
#include "core/events/EventMgr.h"
#include "net/records/Wire.h"
#include "net/socket/SfsMgr.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln {
namespace {

using R::BattleStatus;

constexpr std::string_view kReplayRoutine = "SimulateFrames";
/// From here on a fight's damage grows.
constexpr int kOvertimeSeconds = 20;
/// A rejoined fight first waits for its actors, and then starts a little ahead so as to end on time.
constexpr double kRejoinWaitSeconds = 1;
constexpr int kRejoinLeadSeconds = 2;

// Negative seconds give frame 0, and the product is clamped as a double before the cast, so it
// can't overflow an int. At 30 frames a second, 20 seconds are frame 600.
int FrameAt(std::int64_t seconds) {
    const auto frame = static_cast<double>(seconds) * GameConf::Current().FRAMES_PER_SECOND_BATTLE;
    return static_cast<int>(std::clamp<double>(frame, 0, std::numeric_limits<int>::max()));
}

// A missing actor doesn't count as done, so `ReplayAction` goes on to report it instead of
// dropping the action silently.
bool IsDone(const Ref<HeroComponent>& hero) {
    return hero && hero->Vo->Done();
}

}  // namespace

void BattleSimulator::OnFramesChanged(const Sfs::Object& variables) {
    for (const HeroRef& hero : _heroes) hero->UpgradeReminderLevel = hero->Vo->Level;
    StartReplay({_turn, TurnFrames::Parse(variables), 0});
}

void BattleSimulator::OnRejoinBattleRoom() {
    Unlisten(EventConst::RejoinBattleRoom, _characters);
    const Sfs::RoomPtr room = SfsMgr::Instance().LastJoinedRoom();
    if (!room) return;

    if (!Extra) ReadExtra(room->variables);
    if (_status == BattleStatus::GoFighting || _status == BattleStatus::Battle) MoveToFightingPlaces(true);
    if (_status == BattleStatus::Battle) RejoinFight(room->variables);
    if (_status == BattleStatus::Ready) {
        Dispatch(EventConst::ViewBattleByHomeIndex);
        // With Ready as the previous status, the steps for leaving Matching or Voting are skipped.
        Change2ReadyStatus(BattleStatus::Ready);
    }
    Dispatch(EventConst::UpdateStatus, _status);
}

void BattleSimulator::RejoinFight(const Sfs::Object& variables) {
    ReadTurn(variables);
    ReadRoomSize(variables);
    // This has to be read before `CurStepLastSeconds` below, which measures the time up to
    // `_nextStepTime`.
    ReadMilliseconds(variables, "nextStepTime", _nextStepTime);
    const std::int64_t duration = Wire::TryRead<int>(variables, "turnDuration").value_or(0);
    for (const HeroRef& hero : _heroes) {
        hero->Vo->ResetStatus();
        hero->SetSpeed(1);
    }
    // The time already fought is the duration less what is left. With a duration of 40 seconds and
    // 25 left, the replay catches up to second 17, which is frame 510 at 30 frames a second.
    // Without a duration the sum is usually negative and the replay starts at frame 0.
    StartReplay({_turn, TurnFrames::Parse(variables), FrameAt(duration - CurStepLastSeconds() + kRejoinLeadSeconds)});
}

void BattleSimulator::StartReplay(TurnFrames frames) {
    Dispatch(EventConst::InitStatusBarInBattle, _heroes);
    _replay = std::move(frames);
    // The frames and the cursor must be in place before the routine restarts, since it reads both
    // from the members.
    _nextFrame = 0;
    _replayedFrame = 0;
    RestartRoutine(SimulateFrames(), kReplayRoutine);
}

Routine BattleSimulator::SimulateFrames() {
    for (const HeroRef& hero : _heroes) Dispatch(EventConst::SyncMark, hero->Vo->Id);
    AddVfx1();
    AddPets();
    if (_replay.CurrentFrame >= 1) co_await Seconds(kRejoinWaitSeconds);

    while (_nextFrame < _replay.Frames.size()) {
        // Frames up to `CurrentFrame` are played without a wait in between, so a rejoined fight
        // catches up in one go. Later ones wait for one rendered frame each, as long as the fight
        // lasts.
        const bool isPast = _replay.Frames[_nextFrame].Num <= _replay.CurrentFrame;
        if (!isPast && _status == BattleStatus::Battle) co_await EndOfFrame();
        PlayFrame(_replay.Frames[_nextFrame++]);
    }
    FinishTurn();
}

void BattleSimulator::FlushReplay() {
    if (!IsRoutineRunning(kReplayRoutine)) return;
    // The routine is stopped first so that it can't resume on frames already played here or finish
    // the turn a second time.
    StopRoutine(kReplayRoutine);
    while (_nextFrame < _replay.Frames.size()) PlayFrame(_replay.Frames[_nextFrame++]);
    FinishTurn();
}

void BattleSimulator::PlayFrame(const Frame& frame) {
    _replayedFrame = frame.Num;
    // A frame that a rejoin or the end of the fight applies at once belongs to the past: warning of overtime then would
    // come seconds late and stay over what follows the fight.
    const bool live = frame.Num > _replay.CurrentFrame && _status == BattleStatus::Battle;
    if (live && frame.Num == FrameAt(kOvertimeSeconds) && !CurrentSceneHaveResult() && !IsShowingResultView()) {
        ToptipManager::AddMessageHurtSpeedup(kOvertimeSeconds);
    }
    for (const ActionPtr& action : frame.Actions) {
        Guarded("replaying an action", [&] { ReplayAction(frame.Num, action); });
    }
    CheckDuels();
}

void BattleSimulator::ReplayAction(int frameNum, const ActionPtr& action) {
    const HeroRef from = QueryHero(action->HeroId);
    const HeroRef target = QueryHero(action->TargetId);
    if (IsDone(from) || IsDone(target)) return;

    ComparisonHelper::Instance().Add(*action);
    std::optional<std::string_view> lack = ActionDisplay::FindLack(*action, from.Get(), target.Get());
    // History is written only when nothing else is lacking, because `AddHistory` needs an actual
    // `from`.
    if (!lack && !AddHistory(_replay.TurnNum, *action, *from, target.Get())) lack = "opponent";
    if (lack) return Log::Error("Skipped an action with an unknown {}: {}", *lack, action->ToString());
    DisplayAction(_replay.CurrentFrame, frameNum, action, *from, target.Get());
}

// Both fighters of a duel share one entry. If hero A acts first, the entry is made for A and the
// opponent B; B's first action then finds it through the second id. Returns false, with nothing
// logged, if the opponent or its hero is not in the roster.
bool BattleSimulator::AddHistory(int turn, const Action& action, const HeroComponent& from,
                                 const HeroComponent* target) {
    std::vector<HistoryMatches>& duels = Histories[turn];
    auto duel = std::ranges::find_if(duels, [&](const HistoryMatches& logged) {
        return logged.HeroIds[0] == action.HeroId || logged.HeroIds[1] == action.HeroId;
    });
    if (duel == duels.end()) {
        const UserVoPtr opponent = QueryUser(from.Player()->Target);
        if (!opponent || !opponent->heroVo) return false;
        duel = duels.insert(duel, HistoryMatches{{action.HeroId, opponent->heroVo->Id}, {}});
    }
    duel->HistoryItems.emplace_back(action, *from.Vo, target ? target->Vo.get() : nullptr);
    return true;
}

void BattleSimulator::DisplayAction(int currentFrame, int frameNum, const ActionPtr& action, HeroComponent& from,
                                    HeroComponent* target) {
    // With a `CurrentFrame` of 510, frame 509 is quiet and frame 510 is not, although neither is
    // waited for.
    const bool quiet = _status != BattleStatus::Battle || frameNum < currentFrame;
    ActionDisplay(*this, action, frameNum, quiet, from, target).Run();
}

void BattleSimulator::FinishTurn() {
    SettleDraws();
    RemoveCardVfx();
    Dispatch(EventConst::TurnFinished);
    // Mirrors leave the roster only after the draws are settled, but their actors stay until
    // `RemoveDeadAndMirrorHeroes`.
    std::erase_if(_userVos, [](const UserVoPtr& player) { return player->IsMirror; });
    _replay.Frames.clear();
}

}  // namespace Yoln
