/*
 * Keeps the top bar in step with the match: turn, phase and countdown each have an event and a
 * method that draws it, and the same methods draw the starting values when the bar is created. The
 * phase also triggers the popup of the extra mode at the start of a match, and the countdown turns
 * into a warning near its end. The exit button is dead in the tutorial, but the mode button works
 * there too.
 */
#include "battle_ui/bars/MainUITopComponent.h"

#include "battle/BattleSimulator.h"
#include "battle_ui/Throb.h"
#include "battle_ui/bars/UIModeContext.h"
#include "core/config/ModeConst.h"
#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/util/ColorHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "meta/settings/UISettingContext.h"
#include "net/account/DataMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

// Both delays run from the same moment, so the popup stays for 7 - 2 = 5 seconds unless it is
// closed sooner.
constexpr float kModePopupOpensAfter = 2;
constexpr float kModePopupClosesAfter = 7;
constexpr int kWarningSeconds = 10;

void OpenModePopup() {
    ContextMgr::Instance().Open<UIModeContext>();
}

}  // namespace

void MainUITopComponent::Describe(Fields<MainUITopComponent>& fields) {
    fields.Add("m_turn", &MainUITopComponent::m_turn)
        .Add("m_status", &MainUITopComponent::m_status)
        .Add("m_countDown", &MainUITopComponent::m_countDown)
        .Add("exitBtn", &MainUITopComponent::exitBtn)
        .Add("modeBtn", &MainUITopComponent::modeBtn);
}

void MainUITopComponent::OnCreate() {
    Listen(EventConst::UpdateTurn, *this, [this](const std::string& turn) { ShowTurn(turn); });
    Listen(EventConst::UpdateStatus, *this, [this](R::BattleStatus status) { ShowStatus(status); });
    Listen(EventConst::UpdateCountDown, *this, [this](int seconds) { ShowCountDown(seconds); });

    // The events report only later changes, so a bar created in the middle of a match has to fetch
    // the current values itself.
    const BattleSimulator& match = BattleSimulator::Instance();
    ShowTurn(std::to_string(match.Turn()));
    ShowStatus(match.Status());
    // Time already run out is raised to 0, because a negative number would show the tutorial's
    // text instead.
    ShowCountDown(GuideMgr::Instance().IsGuide ? -1 : std::max(match.CurStepLastSeconds(), 0));

    exitBtn->SetOnClick([] {
        if (!GuideMgr::Instance().IsGuide) ContextMgr::Instance().Open<UISettingContext>();
    });
    modeBtn->SetOnClick(&OpenModePopup);
    const auto& mode = DataMgr::Instance().extraMode;
    // Without an extra mode the id -1 is looked up, and the icon of that entry is shown.
    UIUtils::SetUISprite(modeBtn->Owner().Get<Image>("Icon"), ModeConst::GetMode(mode ? mode->Id : -1).icon);
}

void MainUITopComponent::OnDestroy() {
    // The handlers hold a bare `this`, so they must not outlast the component.
    UnlistenAll(*this);
}

void MainUITopComponent::ShowTurn(const std::string& turn) {
    i18n::UpdateText(m_turn->Owner(), "top_turn_text", turn);
}

void MainUITopComponent::ShowStatus(R::BattleStatus status) {
    m_status->SetText(R::ParseStatus(status));
    // Only the ready phase of the first turn goes on to the popup; a bar created during that phase
    // gets here as well, through `OnCreate`.
    if (status != R::BattleStatus::Ready || BattleSimulator::Instance().Turn() > 1) return;
    if (GuideMgr::Instance().IsGuide) return;
    // `Bind` ties the delayed call to this component, so that it does not fire once the bar is
    // gone.
    GameObjectUtils::DelayCall(Bind(&OpenModePopup), kModePopupOpensAfter);
    GameObjectUtils::DelayCall(Bind([] { ContextMgr::Instance().Close(UiType::UIModeView); }), kModePopupClosesAfter);
}

void MainUITopComponent::ShowCountDown(int seconds) {
    m_countDown->SetText(seconds < 0 ? i18n::_("inTeaching") : std::to_string(seconds));
    // If the simulator asks for a warning, 10 and 0 are both coloured, while 11 and the tutorial's
    // -1 stay white.
    const bool warning = seconds >= 0 && seconds <= kWarningSeconds && BattleSimulator::Instance().NeedWarning();
    m_countDown->SetColor(warning ? ColorHelper::HexToColor(R::TipColor::CountdownWarning) : Color::White());
    // Out and back take 0.1 seconds each, and `Throb` resets the scale first, so repeated updates
    // do not add up.
    if (warning) Throb(m_countDown->Owner(), 1.2f, 0.1f);
}

}  // namespace Yoln
