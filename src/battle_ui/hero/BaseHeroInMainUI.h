#pragma once

#include "ui/widgets/ToolTipObject.h"

namespace Yoln {

class BaseHeroItem;
class EquipTooltipPanel;

/// The two hero panels of the battle's main interface: the sides of the duel in view or, between fights, the viewer
/// and the player whose home is in view.
class BaseHeroInMainUI final : public Component, public IToolTipContent {
public:
    static void Describe(Fields<BaseHeroInMainUI>& fields);

    void OnTooltipShow(ToolTipObject& trigger) override;
    void OnTooltipHide(ToolTipObject& trigger) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Refresh();

    Ref<BaseHeroItem> m_left;
    Ref<BaseHeroItem> m_right;
    Ref<EquipTooltipPanel> tooltipPanel;
};

}  // namespace Yoln
