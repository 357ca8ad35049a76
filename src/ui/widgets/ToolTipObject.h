#pragma once

#include <any>

#include "core/Prelude.h"
#include "engine/ui/Pointer.h"

namespace Yoln {

class ToolTipObject;

/// A component that shows the tooltip of a trigger.
class IToolTipContent {
public:
    virtual ~IToolTipContent() = default;

    virtual void OnTooltipShow(ToolTipObject& trigger) = 0;
    virtual void OnTooltipHide(ToolTipObject& trigger) = 0;
};

enum class UIToolTipType { None, HomeHeroPop };

/// Shows a tooltip while the pointer is over it, or, by its flags, on a hold or a tap.
class ToolTipObject final : public Component, public PointerHandler {
public:
    static void Describe(Fields<ToolTipObject>& fields);

    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    /// The node that carries the `IToolTipContent`.
    Ref<Node> m_content;
    /// For `HomeHeroPop`, a `const Hero*`.
    std::any toolTipData;
    UIToolTipType toolTipType = UIToolTipType::None;
    bool pressTrigger = false;
    bool clickTrigger = false;

private:
    void OnDisable() override;
    void Show();
    void Hide();
    IToolTipContent* Content() const;

    bool pointerPressed = false;
    double _pressedAt = 0;
};

}  // namespace Yoln
