/*
 * Runs the bottom bar, where taps, match events and the tutorial's events all lead to opening or
 * closing screens through `ContextMgr`. Taps go through `Toggle`, which swaps the screens of the
 * three tabs, while the events that open the store or rejoin a room go through `OpenAlone`, which
 * clears every other screen first. Both keep the highlighted tab in step with the screen that is
 * open, and the next tap relies on that highlight to tell opening from closing. The money display
 * is refreshed separately, whenever the user is synced.
 */
#include "battle_ui/bars/MainUIBottomComponent.h"

#include "battle/BattleSimulator.h"
#include "battle_ui/GuideOverlay.h"
#include "battle_ui/bars/BarButtons.h"
#include "battle_ui/bars/EarnContext.h"
#include "battle_ui/comparison/UIComparisonContext.h"
#include "battle_ui/players/UIUsersInBattleContext.h"
#include "battle_ui/store/PriceComponent.h"
#include "battle_ui/store/UIStoreContext.h"
#include "core/events/EventMgr.h"
#include "guide/GuideMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr int kMostInterest = 100;

/// Null unless the local player is still in the match.
ContextPtr MyStore() {
    const UserVoPtr me = BattleSimulator::Instance().MyUser();
    return me && !me->Dead() ? std::make_shared<UIStoreContext>(me) : nullptr;
}

/// The tutorial's script works the bar itself.
void OnTapOutsideTutorial(Node& button, std::function<void()> action) {
    // The tutorial is checked at each tap, not when the handler is set, so one handler serves in
    // both states.
    ButtonObject::Get(button).SetOnClick([action = std::move(action)] {
        if (!GuideMgr::Instance().IsGuide) action();
    });
}

}  // namespace

void MainUIBottomComponent::Describe(Fields<MainUIBottomComponent>& fields) {
    fields.Add("m_price", &MainUIBottomComponent::m_price)
        .Add("m_pricetip", &MainUIBottomComponent::m_pricetip)
        .Add("m_match", &MainUIBottomComponent::m_match)
        .Add("m_store", &MainUIBottomComponent::m_store)
        .Add("m_report", &MainUIBottomComponent::m_report);
}

void MainUIBottomComponent::OnCreate() {
    BindTabs();
    SetUpMoney();
    Listen(EventConst::UpdateStatus, *this, [this](R::BattleStatus status) { OnStatus(status); });
    Listen(EventConst::OpenStoreView, *this, [this] {
        if (const ContextPtr store = MyStore()) OpenAlone(m_store, store);
    });
    Listen(EventConst::RejoinBattleRoom, *this,
           [this] { OpenAlone(m_match, std::make_shared<UIUsersInBattleContext>()); });

    // The remaining listeners are for the tutorial only, so it must already be under way when the
    // bar is created.
    if (!GuideMgr::Instance().IsGuide) return;
    Listen(EventConst::Guide_Money, *this, [this] { IntroduceMoney(); });
    Listen(EventConst::Guide_OpenStoreViewAndRefreshPool, *this, [this] { OpenStoreViewAndRefreshPool(); });
}

void MainUIBottomComponent::OnDestroy() {
    UnlistenAll(*this);
}

void MainUIBottomComponent::BindTabs() {
    // `Select` and `Toggle` go through this table, so a tab missing from it would neither lose its
    // highlight nor have its screen closed.
    _buttons = {
        {m_match, UiType::UIUsersInBattleView}, {m_store, UiType::UIStoreView}, {m_report, UiType::UIComparisonView}};
    OnTapOutsideTutorial(m_match->Owner(), [this] {
        // With no users to list there is no screen to show, so the tap only closes the genre view
        // and leaves the selection alone.
        if (BattleSimulator::Instance().UserVos().empty()) return Dispatch(EventConst::CloseGenreView);
        Toggle(m_match, std::make_shared<UIUsersInBattleContext>());
    });
    OnTapOutsideTutorial(m_store->Owner(), [this] { ToggleStore(); });
    OnTapOutsideTutorial(m_report->Owner(), [this] { Toggle(m_report, std::make_shared<UIComparisonContext>(false)); });
}

void MainUIBottomComponent::SetUpMoney() {
    Listen(EventConst::UserSynced, *this, [this] { ShowMoney(); });
    Listen(EventConst::FocusToMoney, *this, [this] { m_price->MoneyShake(); });
    // In the tutorial the area stays hidden until `IntroduceMoney` shows it.
    MoneyArea().SetActive(BattleSimulator::Instance().MyUser() && !GuideMgr::Instance().IsGuide);
    OnTapOutsideTutorial(MoneyArea(), [] { ContextMgr::Instance().Open<EarnContext>(); });
    ShowMoney();
}

Node& MainUIBottomComponent::MoneyArea() const {
    return *m_price->Owner().Parent();
}

void MainUIBottomComponent::ShowMoney() {
    const UserVoPtr me = BattleSimulator::Instance().MyUser();
    if (!me) return;
    m_price->Refresh(me->Money);
    m_price->MoneyShake();
    // The tip shows at 99 and is gone from 100 on.
    m_pricetip->SetActive(me->MoneyTaxi() < kMostInterest);
}

void MainUIBottomComponent::Select(Ref<MainUIBottomButton> button) {
    // A null button matches no tab and so clears the whole selection.
    for (const Tab& tab : _buttons) tab.button->SetSelected(tab.button == button);
}

void MainUIBottomComponent::Toggle(Ref<MainUIBottomButton> button, ContextPtr screen) {
    Dispatch(EventConst::CloseGenreView);
    // Has to be read before `Select` changes it.
    const bool opening = !button->Selected();
    Select(opening ? button : nullptr);
    for (const Tab& tab : _buttons) {
        // Opening the store closes the screens of the two other tabs, for which false differs from
        // true. Tapping the selected store closes only the store, for which true differs from
        // false.
        if ((tab.button == button) != opening) ContextMgr::Instance().Close(tab.screen);
    }
    if (opening) ContextMgr::Instance().Push(std::move(screen));
}

void MainUIBottomComponent::OpenAlone(Ref<MainUIBottomButton> button, ContextPtr screen) {
    ContextMgr::Instance().Close();
    ContextMgr::Instance().Push(std::move(screen));
    Select(button);
}

void MainUIBottomComponent::ToggleStore() {
    if (const ContextPtr store = MyStore()) Toggle(m_store, store);
}

void MainUIBottomComponent::OnStatus(R::BattleStatus status) {
    const ContextPtr store = MyStore();
    // A player who is out of the match has no store, and for them the tutorial's step below is
    // skipped too.
    if (!store || status != R::BattleStatus::Ready) return;
    const ContextMgr& screens = ContextMgr::Instance();
    // Leaves the player's screens alone when the statistics or the store are already open as
    // buying starts.
    if (!screens.ViewInOpenedList(UiType::UIStatView) && !screens.ViewInOpenedList(UiType::UIStoreView)) {
        OpenAlone(m_store, store);
    }
    BattleSimulator& match = BattleSimulator::Instance();
    if (GuideMgr::Instance().IsGuide) match.GuideByNewTurn(match.Turn());
}

void MainUIBottomComponent::IntroduceMoney() {
    ContextMgr::Instance().Close(UiType::UIGuideTipsView);
    MoneyArea().SetActive(true);
    // The frame goes beside the money area, under the same parent, and its tap leads on to the
    // store.
    GuideOverlay::Place(*this, "GuideMoney", MoneyArea().Parent(), [this](Node& frame) {
        _guideTip = frame;
        GuideOverlay::DismissOnTap(frame, [this] { OpenStoreViewAndRefreshPool(); });
    });
}

void MainUIBottomComponent::OpenStoreViewAndRefreshPool() {
    // `ToggleStore` would close a store that is already open, hence the check.
    if (!m_store->Selected()) ToggleStore();
    Dispatch(EventConst::Guide_RefreshCardPool);
}

}  // namespace Yoln
