#pragma once

#include "engine/anim/Tween.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// A page of steps joined by lines, which grow when it opens: the main line and the season pass.
class TrackView : public OneShotView {
public:
    static void Describe(Fields<TrackView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

protected:
    struct GrowingLine {
        Ref<Slider> line;
        /// Appear when the line has grown.
        std::vector<Ref<Node>> labels;
    };

    void OnCreate() override;
    const Node& Page() const { return *target; }

    /// Fades the lines in and grows them one after another; `lastLabels` appear at the end. Meanwhile no screen takes
    /// the pointer.
    void GrowLines(const std::vector<GrowingLine>& lines, const std::vector<Ref<Node>>& lastLabels = {});

private:
    void OnViewDisable() override { RestoreInput(); }
    void OnSlideFromScreenLeft() override { CloseSelf(); }
    void RestoreInput();

    Ref<Node> m_baseContent;
    Ref<ButtonObject> buttonback;
    Ref<Text> title;
    /// The page's rectangle; by default its own node.
    Ref<Node> target;

    Sequence _growth;
    /// Set while its input is off.
    Ref<Canvas> _lockedCanvas;
};

}  // namespace Yoln
