/*
 * Counts down to a timestamp in seconds and writes the time left to a label. Each refresh works
 * from the clock, not from a counter, so late frames cause no drift; the gathered frame time only
 * decides when to refresh.
 */
#include "ui/widgets/UICountDown.h"

#include "core/util/Strings.h"
#include "core/util/TimeHelper.h"
#include "engine/ui/Text.h"

namespace Yoln {

void UICountDown::Describe(Fields<UICountDown>& fields) {
    fields.Add("countdown", &UICountDown::countdown)
        .Add("format", &UICountDown::format)
        .Add("updateCDString", &UICountDown::updateCDString)
        .Add("noFormatCD", &UICountDown::noFormatCD)
        .Add("updateCountdown", &UICountDown::updateCountdown);
}

void UICountDown::StartCountDown(std::int64_t endStamp, std::function<void()> onFinished) {
    StartCountDown(endStamp, {}, std::move(onFinished));
}

void UICountDown::StartCountDown(std::int64_t endStamp, PerSecond perSecond, std::function<void()> onFinished) {
    // An end already past is ignored: no callback runs, and a countdown in progress goes on.
    if (endStamp < TimeHelper::TimestampSeconds()) return;
    end = endStamp;
    OnPerSecond = std::move(perSecond);
    OnFinished = std::move(onFinished);
    IsRunning = true;
    Refresh();
}

void UICountDown::Update() {
    if (!IsRunning || (tick += Time::Delta()) < 1) return;
    // Subtracting keeps the fraction of a second for the next tick.
    tick -= 1;
    Refresh();
    // Called through a copy, since the callback may start another countdown and replace
    // `OnPerSecond`.
    if (const PerSecond perSecond = OnPerSecond) perSecond(*this);
    // Read after the callback, so a later end set there counts. The end second itself still
    // belongs to the countdown.
    if (end >= TimeHelper::TimestampSeconds()) return;

    // Cleared first: the callback may start the next countdown.
    IsRunning = false;
    OnPerSecond = {};
    if (const auto finished = std::exchange(OnFinished, {})) finished();
}

void UICountDown::Refresh() {
    if (!updateCDString && !countdown) return;
    const std::int64_t left = std::max<std::int64_t>(end - TimeHelper::TimestampSeconds(), 0);
    if (noFormatCD) {
        countDownString = std::to_string(left);
    } else {
        // At zero the formatted text is empty, while the unformatted one is "0".
        countDownString = left > 0 ? TimeHelper::FormatTimeDiffBySeconds(left) : "";
    }
    // The string is stored even when the label is not to be updated.
    if (!countdown || !updateCountdown) return;
    countdown->SetText(format.empty() ? countDownString : ReplaceAll(format, "{0}", countDownString));
}

}  // namespace Yoln
