/*
 * Decides which home the player looks at and answers questions about what is in view.
 * `_currentViewBattleIndex` holds the home's index: `View` sets it and announces the change, and
 * the queries compare it with the homes of both players of a duel. A duel takes place at the
 * host's home, so a visitor is looked up through `Target`.
 */
#include "battle/BattleSimulator.h"
#include "battle/actors/HeroComponent.h"
#include "core/events/EventMgr.h"
#include "net/FindBy.h"
#include "ui/screens/ViewMgr.h"

namespace Yoln {
namespace {

using R::BattleStatus;

/// The first of equals; null when there are no players.
UserVoPtr Healthiest(const std::vector<UserVoPtr>& players) {
    const auto found = std::ranges::max_element(players, {}, &UserVo::Hp);
    return found == players.end() ? nullptr : *found;
}

// A missing hero doesn't count as down.
bool IsDown(const HeroVoPtr& hero) {
    return hero && (hero->Done() || hero->Dead || hero->Hp <= 0);
}

}  // namespace

void BattleSimulator::SetCurrentViewBattleIndex(int homeIndex) {
    _currentViewBattleIndex = homeIndex;
    if (_status != BattleStatus::Battle) return;
    for (const HeroRef& hero : _heroes) {
        // Actors whose opponent is no longer in the roster keep the muting they had.
        if (QueryUser(hero->Player()->Target)) hero->Mute(!DuelIsInView(*hero->Player()));
    }
}

void BattleSimulator::View(int homeIndex) {
    SetCurrentViewBattleIndex(homeIndex);
    Dispatch(EventConst::ViewBattleByHomeIndex);
}

// For a visitor from home 2 whose host lives at home 5 this is 5. A host, or a visitor whose
// target is unknown, gets their own home.
int BattleSimulator::DuelHomeOf(const UserVo& player) const {
    const UserVoPtr host = player.HomeCourt ? nullptr : QueryUser(player.Target);
    return host ? host->HomeIndex : player.HomeIndex;
}

int BattleSimulator::WhereaboutsOf(const UserVo& player) const {
    const bool fighting = _status == BattleStatus::GoFighting || _status == BattleStatus::Battle;
    return fighting ? DuelHomeOf(player) : player.HomeIndex;
}

// Either home will do: a duel between homes 2 and 5 is in view at index 2 as well as at 5. Without
// an opponent in the roster there is no duel to see.
bool BattleSimulator::DuelIsInView(const UserVo& player) const {
    const UserVoPtr opponent = QueryUser(player.Target);
    return opponent && (player.HomeIndex == _currentViewBattleIndex || opponent->HomeIndex == _currentViewBattleIndex);
}

void BattleSimulator::SetWatchMode(bool watching) {
    _watchMode = watching;
    // Turning the watch mode off leaves the view where it is.
    if (const UserVoPtr leader = Healthiest(_userVos); watching && leader) View(WhereaboutsOf(*leader));
}

// A player who is dead or not in the roster has no place of their own to return to, and in that
// case the view moves only in watch mode.
void BattleSimulator::ChangeViewToSelf() {
    const UserVoPtr me = MyUser();
    if (!me || me->Dead()) return ChooseHomeToWatch();
    View(WhereaboutsOf(*me));
}

void BattleSimulator::ChooseHomeToWatch() {
    if (!_watchMode) return;
    // A copy, so that removing the dead doesn't touch the roster.
    std::vector<UserVoPtr> living = _userVos;
    std::erase_if(living, [](const UserVoPtr& player) { return player->Dead(); });
    const UserVoPtr watched = FindBy(living, &UserVo::HomeIndex, _currentViewBattleIndex);
    const UserVoPtr choice = watched ? watched : Healthiest(living);
    if (!choice) return;
    // A host is already in view if found by the current index, so the view moves only for a newly
    // chosen one. A visitor is followed whenever the host is known: if home 2 is in view and its
    // owner fights at home 5, the view goes to 5.
    const bool moves = choice->HomeCourt ? !watched : QueryUser(choice->Target) != nullptr;
    if (moves) View(DuelHomeOf(*choice));
}

bool BattleSimulator::InMyHome() const {
    const UserVoPtr me = MyUser();
    return me && me->HomeIndex == _currentViewBattleIndex;
}

bool BattleSimulator::CanShowReadyButton() const {
    const UserVoPtr me = MyUser();
    // `InMyHome` has to come first, as it is false without an own player and so guards the uses of
    // `me`.
    return InMyHome() && _status == BattleStatus::Ready && !me->Dead() && me->Status != UserVo::READY;
}

bool BattleSimulator::NeedWarning() const {
    const UserVoPtr me = MyUser();
    if (!me) return false;
    if (_status == BattleStatus::Battle) return me->heroVo && !me->heroVo->Done();
    return _status == BattleStatus::Ready && me->Status != UserVo::READY;
}

std::optional<std::array<Ref<HeroComponent>, 2>> BattleSimulator::MatchHeroes() const {
    if (_status != BattleStatus::Battle && _status != BattleStatus::GoHome) return std::nullopt;
    for (const HeroRef& hero : _heroes) {
        // The opponent's actor is asked, since a mirror's outlasts its place in the roster.
        const HeroRef opponent = QueryHeroByUserId(hero->Player()->Target);
        if (!opponent) continue;
        if (hero->Player()->HomeIndex == _currentViewBattleIndex ||
            opponent->Player()->HomeIndex == _currentViewBattleIndex) {
            // The left fighter comes first, whichever of the two the loop reached.
            return hero->InLeft() ? std::array{hero, opponent} : std::array{opponent, hero};
        }
    }
    return std::nullopt;
}

// This is the hero of the home's owner, even if that hero is fighting elsewhere.
std::optional<std::string> BattleSimulator::CurrentHeroesInView() const {
    const UserVoPtr host = FindBy(_userVos, &UserVo::HomeIndex, _currentViewBattleIndex);
    return host && host->heroVo ? std::optional(host->heroVo->Id) : std::nullopt;
}

bool BattleSimulator::CurrentSceneHaveResult() const {
    if (_status != BattleStatus::Battle) return true;
    for (const HeroRef& hero : _heroes) {
        // `DuelIsInView` has just found the same target in the roster, so the lookup can be
        // dereferenced. One fallen fighter is enough for a result.
        if (DuelIsInView(*hero->Player())) return IsDown(hero->Vo) || IsDown(QueryUser(hero->Player()->Target)->heroVo);
    }
    // With no duel in view the answer is also true, which keeps `PlayFrame` from warning of
    // overtime.
    return true;
}

bool BattleSimulator::LoadingViewIsShowing() const {
    return ViewMgr::Instance().ViewIsShowing(UiType::UIHomeBattleView);
}

bool BattleSimulator::IsShowingResultView() const {
    const ViewMgr& views = ViewMgr::Instance();
    return views.ViewIsShowing(UiType::UIBattleResultView) || views.ViewIsShowing(UiType::UIBattleFinishedView);
}

}  // namespace Yoln
