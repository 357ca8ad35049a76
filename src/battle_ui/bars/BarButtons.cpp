/*
 * Drives the small buttons of the in-battle bars: a tab that shows its own selection, the ready
 * button, and two that open a screen. The tab only paints the state it is given, and its owner
 * decides what is selected. The ready button follows events and moves itself in and out of sight,
 * while the other two act only when tapped.
 */
#include "battle_ui/bars/BarButtons.h"

#include "battle/BattleSimulator.h"
#include "battle_ui/result/UISettingInBattleContext.h"
#include "battle_ui/stats/UIStatViewContext.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "net/api/APIMgr.h"
#include "net/login/LoginMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr Color kSelectedColor = Color::White();
constexpr Color kUnselectedColor = Color::White().WithAlpha(0.5f);

constexpr float kReadyShownY = -30;
constexpr float kReadyHiddenY = -5000;

// Says nothing about the phase of the match, so a caller for whom that matters has to check it as
// well.
bool MayPressReady() {
    const UserVoPtr me = BattleSimulator::Instance().MyUser();
    return me && me->Status != UserVo::READY && !GuideMgr::Instance().IsGuide;
}

}  // namespace

void MainUIBottomButton::Describe(Fields<MainUIBottomButton>& fields) {
    fields.Add("m_icon", &MainUIBottomButton::m_icon)
        .Add("m_name", &MainUIBottomButton::m_name)
        .Add("m_highlight", &MainUIBottomButton::m_highlight);
}

void MainUIBottomButton::SetSelected(bool selected) {
    _selected = selected;
    const Color color = selected ? kSelectedColor : kUnselectedColor;
    m_icon->SetColor(color);
    m_name->SetColor(color);
    m_highlight->SetActive(selected);
}

void ReadyButtonComponent::OnCreate() {
    Listen(EventConst::ShowReadyButton, *this, [this](bool shown) { Show(shown && MayPressReady()); });
    // Here the simulator alone decides; `MayPressReady` is not asked.
    Listen(EventConst::ViewBattleByHomeIndex, *this,
           [this] { Show(BattleSimulator::Instance().CanShowReadyButton()); });
    ButtonObject::Get(Owner()).SetOnClick([this] {
        // Hidden before the request goes out, so that a second tap cannot send it again.
        Show(false);
        APIMgr::Instance().UserReady(LoginMgr::Instance().UserId());
    });
    // This only ever hides: when the player may press it in the ready phase, the button stays
    // where its template put it.
    if (!MayPressReady() || BattleSimulator::Instance().Status() != R::BattleStatus::Ready) Show(false);
}

void ReadyButtonComponent::OnDestroy() {
    UnlistenAll(*this);
}

void ReadyButtonComponent::Show(bool shown) {
    // Sets x and z to 0 as well, so an offset given in the template does not survive the first
    // call.
    Owner().SetLocalPosition({0, shown ? kReadyShownY : kReadyHiddenY, 0});
}

void MenuButton::OnCreate() {
    ButtonObject::Get(Owner()).SetOnClick([] { ContextMgr::Instance().Open<UISettingInBattleContext>(); });
}

void ReportButton::OnCreate() {
    ButtonObject::Get(Owner()).SetOnClick([] {
        // The button stays visible in the tutorial but does nothing there.
        if (GuideMgr::Instance().IsGuide) return;
        ContextMgr::Instance().Open<UIStatViewContext>(BattleSimulator::Instance().UserVos());
    });
}

}  // namespace Yoln
