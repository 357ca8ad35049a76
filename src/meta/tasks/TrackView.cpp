/*
 * Runs the opening animation of a page of steps and blocks pointer input while it plays. GrowLines
 * hides the lines, builds one sequence that reveals and grows them, and locks the view canvas. The
 * lock is lifted when the sequence completes or the view is disabled, whichever comes first.
 */
#include "meta/tasks/TrackView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/WideScreens.h"
#include "ui/root/UiDefines.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr float kFadeSeconds = 0.35f;
constexpr float kGrowSeconds = 0.1f;

void ScaleAll(const std::vector<Ref<Node>>& nodes, float scale) {
    for (const Ref<Node>& node : nodes) node->SetLocalScale(scale);
}

}  // namespace

void TrackView::Describe(Fields<TrackView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_baseContent", &TrackView::m_baseContent)
        .Add("buttonback", &TrackView::buttonback)
        .Add("title", &TrackView::title)
        .Add("target", &TrackView::target);
}

void TrackView::OnCreate() {
    if (!target) target = Owner();
    buttonback->SetOnClick([this] { CloseSelf(); });
}

void TrackView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // Ends a growth that is still running before the page is shown again.
    _growth.Kill(Finish::Yes);
    KeepToReferenceWidth(*target, *m_baseContent);
}

void TrackView::Exit(const ContextPtr& context) {
    _growth.Kill(Finish::Yes);
    OneShotView::Exit(context);
}

// The lines are shown together after the pause, and their fade runs beside the growth. Five lines
// take 0.5 + 5 x 0.1 = 1 second in all.
void TrackView::GrowLines(const std::vector<GrowingLine>& lines, const std::vector<Ref<Node>>& lastLabels) {
    ScaleAll(lastLabels, 0);
    _growth = Sequence(*this);
    _growth.AppendInterval(kPauseSeconds).AppendCallback([lines] {
        for (const GrowingLine& growing : lines) {
            growing.line->Owner().SetActive(true);
            Image& track = growing.line->Owner().Get<Image>();
            track.SetAlpha(0);
            Tweens::Fade(track, 1, kFadeSeconds).Spare();
        }
    });
    for (const auto& [line, labels] : lines) {
        // Read before the reset below, as the line's present value is the target of its growth;
        // callers must set it beforehand.
        const float value = line->Value();
        line->Owner().SetActive(false);
        line->SetValue(line->MinValue());
        ScaleAll(labels, 0);
        _growth.Append(Tweens::Slide(*line, value, kGrowSeconds).SetEase(Ease::Linear));
        // The labels are copied into the callback, which runs after this call has returned.
        _growth.AppendCallback([labels = labels] { ScaleAll(labels, 1); });
    }
    _growth.Spare().OnComplete([this, lastLabels] {
        ScaleAll(lastLabels, 1);
        RestoreInput();
    });
    _lockedCanvas = UiDefines::Instance().ViewCanvas();
    _lockedCanvas->raycasts = false;
}

void TrackView::RestoreInput() {
    // The exchange empties the field, so a second call does nothing.
    if (const Ref<Canvas> canvas = std::exchange(_lockedCanvas, {})) canvas->raycasts = true;
}

}  // namespace Yoln
