#include "guide/panels/UIGuideTipsView.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guide/panels/UIGuideTipsContext.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {
namespace {

constexpr float kLoweredY = -400;
constexpr float kRaisedY = 216;
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void UIGuideTipsView::Describe(Fields<UIGuideTipsView>& fields) {
    fields.Inherit<GuidePanel>()
        .Add("m_emptyRaycastButton", &UIGuideTipsView::m_emptyRaycastButton)
        .Add("m_group", &UIGuideTipsView::m_group)
        .Add("m_icon", &UIGuideTipsView::m_icon)
        .Add("m_contentText", &UIGuideTipsView::m_contentText);
}

void UIGuideTipsView::OnCreate() {
    m_emptyRaycastButton->SetOnClick(
        [this](const std::any& tap) {
            EmptyRaycastOnClick(std::any_cast<const ButtonObject::WithPointer&>(tap).pointer);
        },
        {}, true);
}

void UIGuideTipsView::Enter(const ContextPtr& context) {
    LimitWidth({0.5f, 0});
    GuidePanel::Enter(context);
    m_contentText->SetText(ContextAs<UIGuideTipsContext>().ContentText);
    LoadDecoration(*m_icon, "guide_cai");
    LowerGroup();
    // Spared, because a tip left below the screen would still take every tap.
    Tweens::MoveAnchoredAxis(*m_group, 1, kRaisedY, kSlideSeconds).Spare();
    _settlesAt = Time::Now() + kSlideSeconds;
}

void UIGuideTipsView::Exit(const ContextPtr& context) {
    GuidePanel::Exit(context);
    LowerGroup();
}

void UIGuideTipsView::LowerGroup() {
    Tweens::Kill(m_group);
    m_group->SetAnchoredPosition({0, kLoweredY});
}

void UIGuideTipsView::EmptyRaycastOnClick(const PointerEvent& tap) {
    // The second touch of a double tap on a control lands on the tip that the first one brought up, unread.
    if (Time::Now() < _settlesAt) return;
    // Copies: the action may push the next tip, which frees this one's context.
    const auto& context = ContextAs<UIGuideTipsContext>();
    const bool passTapOn = context.PassTapOn;
    if (const auto action = context.ClickAction) action();
    if (passTapOn) PassOn(tap);
}

void UIGuideTipsView::PassOn(PointerEvent tap) const {
    tap.hit = Pointer::HitTest(tap.position);
    const Ref<ButtonObject> beneath = tap.hit ? tap.hit->FindInParents<ButtonObject>() : nullptr;
    // Still shown, the tip would only take its own tap again.
    if (!beneath || !beneath->IsActiveAndEnabled() || beneath == m_emptyRaycastButton) return;
    beneath->OnPointerDown(tap);
    beneath->OnPointerUp(tap);
    beneath->OnPointerClick(tap);
}

}  // namespace Yoln
