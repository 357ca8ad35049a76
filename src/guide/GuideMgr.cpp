/*
 * Leads the tutorial's steps at home and decides which one is due. Two things settle that: the
 * GuideStatus saved with the account, and the phase flags of this run, which joining a room can
 * also set. Teaching() weighs both and starts a step, whose tips point the way onward.
 * FinishGuide() saves the end and clears the flags.
 */
#include "guide/GuideMgr.h"

#include <algorithm>

#include "battle/BattleSimulator.h"
#include "core/localize/i18n.h"
#include "guide/panels/UIGuideTipsContext.h"
#include "home/page/UIHomeBattleView.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {
namespace {

constexpr std::string_view kFirstHero = "h1";
constexpr int kFirstUpgradeFragments = 5;

int SavedProgress() {
    const UserInfoVOPtr& account = LoginMgr::Instance().InfoVo;
    // Without an account the progress reads 0, which counts as a new player.
    return account ? account->GuideStatus : 0;
}

bool AwaitsFirstUpgrade(const HomeHeroVOPtr& hero) {
    // With 5 fragments at level 1 the first hero qualifies; with 4, or at level 2, it does not.
    return hero->hero_id == kFirstHero && hero->level == 1 && hero->fragment >= kFirstUpgradeFragments;
}

}  // namespace

bool GuideMgr::IsNewUser() const {
    return SavedProgress() < kBattleCreated;
}

void GuideMgr::SaveProgress(Progress progress) {
    APIMgr::Instance().Guide(std::to_string(progress));
    if (const UserInfoVOPtr& account = LoginMgr::Instance().InfoVo) account->GuideStatus = progress;
}

void GuideMgr::SyncFromRoomType(int roomType) {
    if (roomType != kOrdinaryRoom && roomType != kScriptedRoom && roomType != kFirstMatchRoom) return;
    // Both flags are set each time, so an ordinary room ends either phase.
    IsGuide = roomType == kScriptedRoom;
    IsFirstBattle = roomType == kFirstMatchRoom;
}

void GuideMgr::ClearPhase() {
    IsGuide = IsFirstBattle = IsGuideUpgradeHero = false;
}

void GuideMgr::ShowTip(std::string_view textKey, const std::string& voice, Action onTap, bool passTapOn) {
    ContextMgr::Instance().Open<UIGuideTipsContext>(i18n::_(textKey), std::move(onTap), passTapOn);
    PlayGuideTipSound(voice);
}

void GuideMgr::ShowTip(const std::string& textKey, Action onTap) {
    ShowTip(textKey, textKey, std::move(onTap));
}

void GuideMgr::ShowTip(const std::string& textKey) {
    ShowTip(textKey, textKey, CloseTip, true);
}

void GuideMgr::CloseTip() {
    ContextMgr::Instance().Close(UiType::UIGuideTipsView);
}

void GuideMgr::PlayGuideTipSound(const std::string& soundName) {
    APIMgr::Instance().Dc(soundName);
    if (_cachedSound) _cachedSound->Discard();
    _cachedSound = SoundManager::Instance().PlaySound(soundName);
}

void GuideMgr::Teaching(Ref<UIHomeBattleView> view) {
    const int progress = SavedProgress();
    // Saved progress outranks leftover flags: at kBattleCreated a stale IsFirstBattle would
    // otherwise skip the first match and go on to the upgrade. Below that value the flags stay and
    // decide, so progress 0 with IsGuide set leads to FirstBattle(), not to a second scripted
    // room.
    if (progress >= kBattleCreated) ClearPhase();
    if (progress >= kFinished) return;
    if (progress == kFirstMatchRequested || IsFirstBattle) return GuideUpgradeHero();
    if (progress == kBattleCreated || IsGuide) return FirstBattle();

    _uiHomeBattleView = view;
    IsGuide = true;
    BattleSimulator::Instance().CreateGuideRoom1();
}

void GuideMgr::FirstBattle() {
    IsGuide = false;
    IsFirstBattle = true;
    ShowTip("guide_tip_9", [this] { ClickPvpButton(); });
}

void GuideMgr::ClickPvpButton() {
    ShowTip("guide_tip_10");
}

void GuideMgr::ClickMatchButton() {
    ShowTip("guide_tip_11");
}

void GuideMgr::GuideUpgradeHero() {
    ClearPhase();
    if (std::ranges::none_of(DataMgr::Instance().GetUserHeroPack(), AwaitsFirstUpgrade)) return FinishGuide();
    IsGuideUpgradeHero = true;
    ShowTip("guide_tip_12");
}

void GuideMgr::FinishGuide() {
    SaveProgress(kFinished);
    ClearPhase();
    // This object outlives the tutorial, so its once-only marks are cleared for another run.
    _showedStatusBarInBattle = _boughtAPurpleCard = _boughtAGoldCard = false;
    CloseTip();
}

}  // namespace Yoln
