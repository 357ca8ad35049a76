#pragma once

#include <vector>

#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// What the hero and the card collection share: groups of tiles in a scroll view, whose effects it cannot clip.
class CollectionPage : public HidingView {
public:
    static void Describe(Fields<CollectionPage>& fields);

    /// Shows the effects that lie wholly between the viewport's top and bottom, and hides the others.
    static void CheckEffectOutBounds(const Node& viewport, const std::vector<Ref<Node>>& effects);

protected:
    static constexpr float kSlideSeconds = 0.35f;

    void SlideIn(float fromX);
    /// Fills the page anew, and follows the scrolling again.
    void Rebuild();
    /// For as long as an upgrade screen covers the page.
    void OnPause();
    /// Gives the tile its sparkle, or takes it away.
    void MarkUpgradable(Node& tile, bool upgradable);

    Ref<Node> content;
    std::vector<Ref<Node>> effectsBounds;

private:
    virtual void SetView() = 0;
    void OnScrollRectValueChanged() const;

    Ref<ScrollView> mScrollRect;
};

/// Greys out the button of an upgrade screen, and hides the experience that it would bring.
void EnableUpgradeButton(ButtonObject& button, const Text& countEx, bool enabled);
void ShowUpgradeExperience(Text& countEx, int experience);

}  // namespace Yoln
