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
    m_emptyRaycastButton->SetOnClick([this] { EmptyRaycastOnClick(); });
}

void UIGuideTipsView::Enter(const ContextPtr& context) {
    LimitWidth({0.5f, 0});
    GuidePanel::Enter(context);
    m_contentText->SetText(ContextAs<UIGuideTipsContext>().ContentText);
    LoadDecoration(*m_icon, "guide_cai");
    LowerGroup();
    // Spared, because a tip left below the screen would still take every tap.
    Tweens::MoveAnchoredAxis(*m_group, 1, kRaisedY, kSlideSeconds).Spare();
}

void UIGuideTipsView::Exit(const ContextPtr& context) {
    GuidePanel::Exit(context);
    LowerGroup();
}

void UIGuideTipsView::LowerGroup() {
    Tweens::Kill(m_group);
    m_group->SetAnchoredPosition({0, kLoweredY});
}

void UIGuideTipsView::EmptyRaycastOnClick() {
    // A copy: the action may push the next tip, which frees this one's context.
    if (const auto action = ContextAs<UIGuideTipsContext>().ClickAction) action();
}

}  // namespace Yoln
