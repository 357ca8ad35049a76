#pragma once

#include "meta/collection/UIHomeHeroPopupContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

/// A hero's attributes, genres and skills, beside the portrait that is being held.
class UIHomeHeroPopupView final : public HidingView {
public:
    static void Describe(Fields<UIHomeHeroPopupView>& fields);

    void Enter(const ContextPtr& context) override;

private:
    void ShowHero(const Hero& hero);
    void ShowSkills(const Hero& hero);
    /// The panel ends below its last block of genres and skills.
    void FitPanel(std::size_t genreRows);
    Routine PlaceAt(Ref<ToolTipObject> toolTip);

    Ref<Node> Panel, gensGrids, skills;
    Ref<Text> heroName, gongji, gongsu, shanbi, baoji;
    Ref<Image> heroIcon, m_skillActiveIcon, m_skillPassiveIcon;
};

}  // namespace Yoln
