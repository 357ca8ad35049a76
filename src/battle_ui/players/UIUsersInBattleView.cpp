/*
 * Lists the players and their pairings, and lets a tap switch the arena to the place where that
 * player's hero stands. Match events rebuild the rows and markers from the simulator's current
 * users; two maps by user id, refilled on each rebuild, let events that carry an id change one row
 * or marker without a rebuild. A tap stores the watched index and then dispatches an event, and
 * the highlight comes from this view's own listener to that event, so a switch announced elsewhere
 * by the same event is highlighted as well.
 */
#include "battle_ui/players/UIUsersInBattleView.h"

#include "battle/BattleSimulator.h"
#include "battle_ui/players/BattleMatchPair.h"
#include "battle_ui/players/UIUserItemInBattle.h"
#include "core/events/EventMgr.h"
#include "ui/screens/ViewEvents.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

/// Where that player's hero is to be seen.
int HomeToWatch(const UserVo& user) {
    const BattleSimulator& match = BattleSimulator::Instance();
    const R::BattleStatus status = match.Status();
    const bool everyoneAtHome =
        status == R::BattleStatus::Matching || status == R::BattleStatus::Ready || status == R::BattleStatus::Finished;
    // A mirror counts as a visitor in every status. Another player does so only outside the three
    // statuses above, alive and off the home court: with a Target whose HomeIndex is 3, the result
    // is 3. A target that is not found falls back to the player's own index.
    const bool visiting = user.IsMirror || (!everyoneAtHome && !user.HomeCourt && !user.Dead());
    const UserVoPtr host = visiting ? match.QueryUser(user.Target) : nullptr;
    return host ? host->HomeIndex : user.HomeIndex;
}

void Watch(const UserVo& user) {
    Log::Error("{}", user.CardDataListInfo());
    // Stored before the dispatch, because MarkWatchedRows reads the index back from the simulator.
    BattleSimulator::Instance().SetCurrentViewBattleIndex(HomeToWatch(user));
    Dispatch(EventConst::ViewBattleByHomeIndex);
}

}  // namespace

void UIUsersInBattleView::Describe(Fields<UIUsersInBattleView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_gridLayout", &UIUsersInBattleView::m_gridLayout)
        .Add("m_mathLayout", &UIUsersInBattleView::m_mathLayout);
}

void UIUsersInBattleView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    OnlyRefresh();

    const auto refresh = [this] { OnlyRefresh(); };
    Listen(EventConst::MatchingUsersSync, *this, refresh);
    Listen(EventConst::MatchFinishedHandler, *this, refresh);
    Listen(EventConst::TurnFinished, *this, refresh);
    Listen(EventConst::UpdateStatus, *this, refresh);
    Listen(EventConst::ViewBattleByHomeIndex, *this, [this] { MarkWatchedRows(); });
    Listen(EventConst::RefreshUserItemInBattle, *this, [this](const std::string& userId) {
        if (const auto row = _items.find(userId); row != _items.end()) row->second->Show(row->second->HoldUserVo());
    });
    Listen(EventConst::DelMatchIconInUserItemInBattle, *this, [this](const std::string& userId) {
        // Scale 0 hides the marker until the next OnlyRefresh, where FillMarker sets the scale
        // anew.
        if (const auto marker = _itemMatchs.find(userId); marker != _itemMatchs.end()) marker->second->SetLocalScale(0);
    });
}

void UIUsersInBattleView::Exit(const ContextPtr& context) {
    UnlistenAll(*this);
    HidingView::Exit(context);
}

void UIUsersInBattleView::OnlyRefresh() {
    const BattleSimulator& match = BattleSimulator::Instance();
    const MatchPairing pairing = BattleMatchPair::GetMatchPair(match.UserVos(), match.Status());
    // Counted before the refill changes it. A count of 1 can be the bare template, so the first
    // fill announces no resize.
    const int rowsBefore = m_gridLayout->ChildCount();

    _items.clear();
    _itemMatchs.clear();
    GameObjectUtils::FillChildren(*m_gridLayout, pairing.users, std::bind_front(&UIUsersInBattleView::FillRow, this));
    GameObjectUtils::FillChildren(*m_mathLayout, pairing.pairs,
                                  std::bind_front(&UIUsersInBattleView::FillMarker, this));
    MarkWatchedRows();

    if (rowsBefore > 1 && rowsBefore != m_gridLayout->ChildCount()) {
        Dispatch(ViewEvents::OnViewResize, Ref<BaseView>(this));
    }
}

void UIUsersInBattleView::FillRow(const UserVoPtr& user, Node& node) {
    auto& row = node.Get<UIUserItemInBattle>();
    row.Show(user);
    ButtonObject::Get(node).SetOnClick([user] { Watch(*user); });
    _items[user->UserId] = row;
}

void UIUsersInBattleView::FillMarker(const BattleMatchPair& pair, Node& marker) {
    marker.SetLocalScale(pair.isEnd ? 0.0f : 1.0f);
    // Both sides point to the same marker, so either player's id can hide it; a side without a
    // player is null.
    for (const UserVoPtr& side : {pair.A, pair.D}) {
        if (side) _itemMatchs[side->UserId] = marker;
    }
}

void UIUsersInBattleView::MarkWatchedRows() {
    const int watched = BattleSimulator::Instance().CurrentViewBattleIndex();
    for (const auto& row : m_gridLayout->FindAllInChildren<UIUserItemInBattle>()) {
        row->SetSelected(row->HoldUserVo()->HomeIndex == watched);
    }
}

}  // namespace Yoln
