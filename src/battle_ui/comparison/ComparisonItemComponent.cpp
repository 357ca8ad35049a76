/*
 * Shows one source's count, hit points and share, and eases its bar. Refresh keeps the number that
 * SetProgress compares with the column's largest, so it has to run first.
 */
#include "battle_ui/comparison/ComparisonItemComponent.h"

#include "core/R.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Yoln {
namespace {

constexpr float kBarSeconds = 0.5f;

}  // namespace

void ComparisonItemComponent::Describe(Fields<ComparisonItemComponent>& fields) {
    fields.Add("m_icon", &ComparisonItemComponent::m_icon)
        .Add("m_name", &ComparisonItemComponent::m_name)
        .Add("m_count", &ComparisonItemComponent::m_count)
        .Add("m_number", &ComparisonItemComponent::m_number)
        .Add("m_per", &ComparisonItemComponent::m_per)
        .Add("m_progressImage", &ComparisonItemComponent::m_progressImage)
        .Add("m_progress", &ComparisonItemComponent::m_progress);
}

void ComparisonItemComponent::Refresh(int count, int number, int per) {
    Number = number;
    m_count->SetText(fmt::format("x{0}", count));
    m_number->SetText(std::to_string(number));
    m_per->SetText(fmt::format("{0}%", per));
}

void ComparisonItemComponent::SetProgress(int maxNumber) {
    // With nothing to compare with, the bar keeps its present scale.
    if (maxNumber <= 0) return;
    const float share = static_cast<float>(Number) / static_cast<float>(maxNumber);
    // An ease still under way would otherwise go on pulling the bar towards its old share.
    Tweens::Kill(m_progress);
    // 30 out of a largest 120 scales the bar to 0.25.
    Tweens::ScaleAxis(*m_progress, 0, share < R::EPSILON ? 0 : share, kBarSeconds);
}

}  // namespace Yoln
