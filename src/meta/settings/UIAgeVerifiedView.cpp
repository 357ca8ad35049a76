/*
 * Runs the real-name form, from the checks on its input to the handling of the verification
 * answer. Confirm marks an attempt as running, and ParseResponse ends it, waits on it or refuses
 * it. Both share _isAuthing, which blocks further taps, and _tryTimes, which counts pending
 * answers.
 */
#include "meta/settings/UIAgeVerifiedView.h"

#include "core/settings/GameConfig.h"
#include "engine/host/Host.h"
#include "engine/ui/Controls.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr std::string_view kQueryAuthentication = "QueryAuthentication";
constexpr int kMostTries = 3;
constexpr double WaitSecond = 3;

}  // namespace

void UIAgeVerifiedView::Describe(Fields<UIAgeVerifiedView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_nameInput", &UIAgeVerifiedView::m_nameInput)
        .Add("m_idInput", &UIAgeVerifiedView::m_idInput)
        .Add("m_confirm", &UIAgeVerifiedView::m_confirm)
        .Add("m_agreement", &UIAgeVerifiedView::m_agreement)
        .Add("m_agreement1", &UIAgeVerifiedView::m_agreement1)
        .Add("m_checkbox", &UIAgeVerifiedView::m_checkbox)
        .Add("m_checkboxStatus", &UIAgeVerifiedView::m_checkboxStatus);
}

void UIAgeVerifiedView::OnCreate() {
    // The tick's visibility is itself the record of consent: Confirm reads the same node, and
    // there is no separate flag.
    const auto tick = [this] { m_checkboxStatus->SetActive(!m_checkboxStatus->IsActive()); };
    m_checkbox->SetOnClick(tick);
    m_agreement1->SetOnClick(tick);
    m_agreement->SetOnClick([] { Host::OpenUrl(GameConfig::Instance().WebHost + "/agreements/"); });
    m_confirm->SetOnClick([this] { Confirm(); });
}

void UIAgeVerifiedView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    StopRoutine(kQueryAuthentication);
    ResetAttempts();
}

void UIAgeVerifiedView::Confirm() {
    if (_isAuthing) return;
    if (m_nameInput->GetText().empty() || m_idInput->GetText().empty()) {
        ToptipManager::AddMessage("请输入有效的姓名和身份证号码。");
    } else if (!m_checkboxStatus->IsActive()) {
        ToptipManager::AddMessage("请详细阅读用户协议和隐私政策并同意该协议政策。");
    } else {
        _isAuthing = true;
    }
}

void UIAgeVerifiedView::ParseResponse(std::string_view status, std::string_view identify) {
    // A refusal clears both inputs and the attempt, so Confirm accepts new details at once.
    if (status != "0" && status != "1") {
        m_nameInput->SetText({});
        m_idInput->SetText({});
        ResetAttempts();
        ToptipManager::AddMessage("请输入真实的姓名和有效的身份证号码，并且再次认证。");
    } else if (status == "0" && !identify.empty()) {
        // Copied before closing, so the call does not depend on the context afterwards.
        const auto confirmed = ContextAs<UIAgeVerifiedContext>().ConfirmAction;
        CloseSelf();
        if (confirmed) confirmed();
    } else if (++_tryTimes <= kMostTries) {
        StartRoutine(QueryAuthentication(), kQueryAuthentication);
    } else {
        ToptipManager::AddMessage("操作太过频繁，稍后再试！");
        StartRoutine(WaitAMoment());
    }
}

void UIAgeVerifiedView::ResetAttempts() {
    _tryTimes = 0;
    _isAuthing = false;
}

Routine UIAgeVerifiedView::QueryAuthentication() {
    co_await Seconds(_tryTimes * WaitSecond);
}

Routine UIAgeVerifiedView::WaitAMoment() {
    co_await Seconds(WaitSecond);
    ResetAttempts();
}

}  // namespace Yoln
