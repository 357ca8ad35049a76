#pragma once

#include "engine/ui/Pointer.h"
#include "guide/panels/GuidePanel.h"

namespace Yoln {

class ButtonObject;

/// The mascot's line of advice at the foot of the screen. While it is shown, the whole screen is one button, which
/// takes taps once the tip has slid into place.
class UIGuideTipsView final : public GuidePanel {
public:
    static void Describe(Fields<UIGuideTipsView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnCreate() override;
    void EmptyRaycastOnClick(const PointerEvent& tap);
    void PassOn(PointerEvent tap) const;
    void LowerGroup();

    Ref<ButtonObject> m_emptyRaycastButton;
    Ref<Node> m_group;
    Ref<Image> m_icon;
    Ref<Text> m_contentText;
    /// Game time at which the tip has slid into place and begins to take taps.
    double _settlesAt = 0;
};

}  // namespace Yoln
