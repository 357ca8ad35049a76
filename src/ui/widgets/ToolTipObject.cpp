/*
 * Turns pointer events into showing and hiding a tooltip, which is either the hero popup screen or
 * a component on the content node. Hovering works only while both trigger flags are off. A hold
 * shows the tooltip through a delayed call, which release or disabling must cancel.
 */
#include "ui/widgets/ToolTipObject.h"

#include "meta/collection/UIHomeHeroPopupContext.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

namespace {

// Both the wait before a hold shows the tooltip and the limit below which a press is a tap.
constexpr double kHoldSeconds = 0.35;

}  // namespace

void ToolTipObject::Describe(Fields<ToolTipObject>& fields) {
    fields.Add("m_content", &ToolTipObject::m_content)
        .Add("toolTipType", &ToolTipObject::toolTipType, {"None", "HomeHeroPop"})
        .Add("pressTrigger", &ToolTipObject::pressTrigger)
        .Add("clickTrigger", &ToolTipObject::clickTrigger);
}

void ToolTipObject::OnPointerEnter(const PointerEvent&) {
    if (!pressTrigger && !clickTrigger) Show();
}

void ToolTipObject::OnPointerExit(const PointerEvent&) {
    if (!pressTrigger && !clickTrigger) Hide();
}

void ToolTipObject::OnPointerDown(const PointerEvent&) {
    // Stored before the flag check, because a tap needs it too.
    _pressedAt = Time::Now();
    if (!pressTrigger) return;
    pointerPressed = true;
    CallLater(kHoldSeconds, [this] { Show(); });
}

void ToolTipObject::OnPointerUp(const PointerEvent&) {
    if (std::exchange(pointerPressed, false)) {
        // An early release must stop the pending call, or the tooltip would open with no finger
        // down.
        CancelAllCalls();
        Hide();
    }
    if (clickTrigger && Pointer::HeldSeconds(_pressedAt) < kHoldSeconds) Show();
}

void ToolTipObject::OnDisable() {
    // No release will come, so a tooltip that is held open would stay for good.
    CancelAllCalls();
    const bool heldOpen = std::exchange(pointerPressed, false) && toolTipType == UIToolTipType::HomeHeroPop;
    if (!heldOpen || !ContextMgr::HaveInstance()) return;
    // Put off and run by the screen manager, as this component is being disabled. The call
    // captures nothing of it, and looks the popup up again because it may have closed by then.
    ContextMgr::Instance().CallLater(0, [] {
        auto& screens = ContextMgr::Instance();
        if (screens.ViewInOpenedList(UiType::UIHomeHeroPopupView)) screens.Close(UiType::UIHomeHeroPopupView);
    });
}

void ToolTipObject::Show() {
    if (toolTipType == UIToolTipType::HomeHeroPop) {
        // The pointer form of the cast gives null instead of throwing when the data is empty or of
        // another type. A plain `Hero*` does not match either.
        const auto* hero = std::any_cast<const Hero*>(&toolTipData);
        ContextMgr::Instance().Open<UIHomeHeroPopupContext>(this, hero ? *hero : nullptr);
    } else if (auto* content = Content()) {
        content->OnTooltipShow(*this);
    }
}

void ToolTipObject::Hide() {
    if (toolTipType == UIToolTipType::HomeHeroPop) {
        ContextMgr::Instance().Close(UiType::UIHomeHeroPopupView);
    } else if (auto* content = Content()) {
        content->OnTooltipHide(*this);
    }
}

IToolTipContent* ToolTipObject::Content() const {
    // Null without a node or a content component; showing and hiding then do nothing.
    return m_content ? m_content->TryGet<IToolTipContent>() : nullptr;
}

}  // namespace Yoln
