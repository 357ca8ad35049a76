/*
 * Keeps a value record for each hero actor of the match and draws the two that fight in the duel
 * being watched. Changes of hit points and mana go first to the records in `_items`, and then to a
 * half of the bar if that hero is on show. `Init` rebuilds the records, and `ShowWatchedDuel`
 * picks the pair and decides which half each one gets. `_currentLeft` and `_currentRight` share
 * those records, and `Showing` goes by them to route events about buffs, marks and states.
 */
#include "battle_ui/status/StatusBarInBattle.h"

#include <algorithm>

#include "battle/BattleSimulator.h"
#include "battle_ui/GuideOverlay.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "net/login/LoginMgr.h"
#include "ui/root/UiDefines.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

namespace {

// One row per event: which state node it concerns and whether it turns it on. The member pointer
// names the node without choosing a side, which is known only when the event arrives.
struct StatusEvent {
    Event<std::string> event;
    Ref<Node> StatusBarSide::*mark;
    bool shown;
};

constexpr StatusEvent kStatusEvents[] = {
    {EventConst::Dizzy, &StatusBarSide::dizzy, true},
    {EventConst::CancelDizzy, &StatusBarSide::dizzy, false},
    {EventConst::Disarmed, &StatusBarSide::disarmed, true},
    {EventConst::CancelDisarmed, &StatusBarSide::disarmed, false},
    {EventConst::Silence, &StatusBarSide::silence, true},
    {EventConst::CancelSilence, &StatusBarSide::silence, false},
};

// Skips items whose actor is gone before asking the predicate, because the player is reached
// through the actor. Null when nothing matches.
StatusBarItemPtr FirstOfPlayer(const std::vector<StatusBarItemPtr>& items, std::predicate<const UserVo&> auto matches) {
    const auto found = std::ranges::find_if(
        items, [&](const StatusBarItemPtr& item) { return item->HoldHero && matches(*item->HoldHero->Player()); });
    return found == items.end() ? nullptr : *found;
}

}  // namespace

void StatusBarInBattle::Describe(Fields<StatusBarInBattle>& fields) {
    fields.Add("m_leftHpBg", &StatusBarInBattle::m_leftHpBg)
        .Add("m_rightHpBg", &StatusBarInBattle::m_rightHpBg)
        .Add("m_leftHp", &StatusBarInBattle::m_leftHp)
        .Add("m_rightHp", &StatusBarInBattle::m_rightHp)
        .Add("m_leftMp", &StatusBarInBattle::m_leftMp)
        .Add("m_rightMp", &StatusBarInBattle::m_rightMp)
        .Add("m_leftText", &StatusBarInBattle::m_leftText)
        .Add("m_rightText", &StatusBarInBattle::m_rightText)
        .Add("_grayMaterial", &StatusBarInBattle::_grayMaterial);
}

void StatusBarInBattle::OnCreate() {
    _group = Owner().Child("Group");
    _left = StatusBarSide(*_group, true, {m_leftHpBg, m_leftHp, m_leftMp, m_leftText});
    _right = StatusBarSide(*_group, false, {m_rightHpBg, m_rightHp, m_rightMp, m_rightText});
    HideGroup();
    if (GuideMgr::Instance().IsGuide) SetUpGuide();

    Listen(EventConst::InitStatusBarInBattle, *this, [this](const HeroActors& heroes) { Init(heroes); });
    Listen(EventConst::ViewBattleByHomeIndex, *this, [this] { ShowWatchedDuel(); });
    Listen(EventConst::HideStatusBar, *this, [this](const std::string& heroId) {
        // An empty id hides the bars whatever is shown, and so does an incomplete pair. Otherwise
        // the hero must be one of the two, so an event for an unwatched duel leaves them up.
        if (heroId.empty() || !_currentLeft || !_currentRight || Showing(heroId).side) HideGroup();
    });
    ListenToValues();
    ListenToStates();
}

void StatusBarInBattle::OnDestroy() {
    // The handlers capture `this`, so they have to go with the component.
    UnlistenAll(*this);
    // It lies under the UI root, which outlives the match.
    Destroy(_lookAtMe);
}

void StatusBarInBattle::ListenToValues() {
    // Matches by player rather than by hero id, and changes only the records; the widgets are not
    // redrawn here.
    Listen(EventConst::RefreshStatusBarInBattle, *this, [this](const HeroActors& heroes) {
        for (const Ref<HeroComponent>& hero : heroes) {
            if (const StatusBarItemPtr item = hero ? QueryItem(hero->Player()->UserId) : nullptr) item->SyncFrom(*hero);
        }
    });
    Listen(EventConst::UpdateHpStatusBarInBattle, *this, [this](const HeroValueChange& change) {
        ForItemsOfHero(change.heroId, [&](StatusBarItem& item) {
            // The new value is absolute and is held between 0 and the maximum: with a maximum of
            // 100, 130 is stored as 100 and -5 as 0.
            item.HpCurrent = std::min(std::max(change.value, 0.0f), item.HpTotal);
        });
        if (const auto [side, item] = Showing(change.heroId); side) side->AnimationHp(*item);
    });
    Listen(EventConst::UpdateMpStatusBarInBattle, *this, [this](const HeroManaChange& change) {
        ForItemsOfHero(change.heroId, [&](StatusBarItem& item) { item.MpCurrent = change.value; });
        if (const auto [side, item] = Showing(change.heroId); side) side->AnimationMp(*item);
    });
    Listen(EventConst::UpdateHpUpperLimitStatusBarInBattle, *this, [this](const HeroValueChange& change) {
        // This value is a difference, unlike the one for hit points: a maximum of 100 and a value
        // of 20 give 120, and the current hit points stay.
        ForItemsOfHero(change.heroId, [&](StatusBarItem& item) { item.HpTotal += change.value; });
        if (const auto [side, item] = Showing(change.heroId); side) side->AnimationHpUpperLimit(*item);
    });
}

void StatusBarInBattle::ListenToStates() {
    Listen(EventConst::RefreshBuffs, *this, [this](const std::string& heroId) {
        if (const auto [side, item] = Showing(heroId); side) RefreshBuffs(*item);
    });
    Listen(EventConst::SyncMark, *this, [this](const std::string& heroId) {
        if (const auto [side, item] = Showing(heroId); side) RefreshMarks(*item);
    });
    for (const StatusEvent& status : kStatusEvents) {
        Listen(status.event, *this, [this, status](const std::string& heroId) {
            if (const auto [side, item] = Showing(heroId); side) (side->*status.mark)->SetActive(status.shown);
        });
    }
}

void StatusBarInBattle::SetUpGuide() {
    GuideOverlay::Place(*this, "GuideStatusBar", UiDefines::Instance().ViewsRoot(), [this](Node& frame) {
        _lookAtMe = frame;
        frame.SetActive(false);
        GuideOverlay::DismissOnTap(frame, [] { Dispatch(EventConst::Guide_LookAtMe, "GenreOnTop"); });
        // Any name but "StatusBar" hides the frame, among them "GenreOnTop", which its own tap
        // sends.
        Listen(EventConst::Guide_LookAtMe, *this, [this](const std::string& what) {
            _lookAtMe->SetActive(what == "StatusBar");
            _lookAtMe->MoveToFront();
        });
    });
}

void StatusBarInBattle::Init(const HeroActors& heroes) {
    // The pair on show holds shared references of its own, so its old items survive this until
    // another pair is chosen.
    _items.clear();
    for (const Ref<HeroComponent>& hero : heroes) {
        if (hero) _items.push_back(std::make_shared<StatusBarItem>(*hero));
    }
    ShowWatchedDuel();
    if (GuideMgr::Instance().IsFirstShowStatusBarInBattle()) BattleSimulator::Instance().GuideShowStatusBarTip();
}

StatusBarItemPtr StatusBarInBattle::QueryItem(std::string_view openId) const {
    return FirstOfPlayer(_items, [openId](const UserVo& player) { return player.UserId == openId; });
}

void StatusBarInBattle::ForItemsOfHero(std::string_view heroId, const std::function<void(StatusBarItem&)>& change) {
    for (const StatusBarItemPtr& item : _items) {
        if (item->HeroId == heroId) change(*item);
    }
}

StatusBarInBattle::Shown StatusBarInBattle::Showing(std::string_view heroId) {
    if (_currentLeft && _currentLeft->HeroId == heroId) return {&_left, _currentLeft.get()};
    if (_currentRight && _currentRight->HeroId == heroId) return {&_right, _currentRight.get()};
    return {};
}

void StatusBarInBattle::HideGroup() {
    _group->SetActive(false);
    if (_lookAtMe) _lookAtMe->SetActive(false);
}

void StatusBarInBattle::ShowWatchedDuel() {
    const BattleSimulator& match = BattleSimulator::Instance();
    if (_items.empty() || match.Status() != R::BattleStatus::Battle) return;

    _currentLeft =
        FirstOfPlayer(_items, [&](const UserVo& player) { return player.HomeIndex == match.CurrentViewBattleIndex(); });
    _currentRight = _currentLeft ? QueryItem(_currentLeft->HoldHero->Player()->Target) : nullptr;
    // The player found by home index may be standing on the right. If the opponent was not found,
    // the swap moves the null to the left, and the next line hides the group in either case.
    if (_currentLeft && !_currentLeft->HoldHero->InLeft()) std::swap(_currentLeft, _currentRight);
    if (!_currentLeft || !_currentRight) return HideGroup();

    ShowSide(_left, *_currentLeft);
    ShowSide(_right, *_currentRight);
    _group->SetActive(true);
}

void StatusBarInBattle::ShowSide(StatusBarSide& side, const StatusBarItem& item) {
    const bool mine = item.HoldHero->Player()->UserId == LoginMgr::Instance().UserId();
    UIUtils::SetUISprite(side.bars.hp, mine ? "hp_bar_green" : "hp_bar_orange");
    side.ShowValues(item);
    // These two choose the half by where the hero stands, not by `side`, so the pair has to be
    // swapped into place before this method is called.
    RefreshBuffs(item);
    RefreshMarks(item);
    side.RefreshStatus(*item.HoldHero->Vo);
}

void StatusBarInBattle::RefreshBuffs(const StatusBarItem& item) {
    if (const auto& hero = item.HoldHero) (hero->InLeft() ? _left : _right).RefreshBuffs(*hero->Vo, _grayMaterial);
}

void StatusBarInBattle::RefreshMarks(const StatusBarItem& item) {
    // The actor can be gone while its item is still on show. The left half's badge serves as the
    // template for both.
    if (const auto& hero = item.HoldHero) {
        (hero->InLeft() ? _left : _right).RefreshMarks(*hero->Vo, _group->Child("MarkLeft/Mark"));
    }
}

}  // namespace Yoln
