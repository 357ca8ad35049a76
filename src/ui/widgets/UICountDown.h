#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"

namespace Yoln {

/// Counts down to a moment of the server's clock, once a second.
class UICountDown final : public Component {
public:
    using PerSecond = std::function<void(UICountDown&)>;

    static void Describe(Fields<UICountDown>& fields);

    /// `endStamp` is in Unix seconds. One that is already past starts nothing and never calls back.
    void StartCountDown(std::int64_t endStamp, std::function<void()> onFinished);
    void StartCountDown(std::int64_t endStamp, PerSecond perSecond, std::function<void()> onFinished);

    Ref<Text> countdown;
    /// Wraps what `countdown` shows; "{0}" stands for the time.
    std::string format;
    bool updateCDString = true;
    /// Plain seconds instead of days, hours and minutes.
    bool noFormatCD = false;
    bool updateCountdown = true;
    bool IsRunning = false;
    std::string countDownString;

private:
    void Update() override;
    void Refresh();

    std::function<void()> OnFinished;
    PerSecond OnPerSecond;
    float tick = 0;
    std::int64_t end = 0;
};

}  // namespace Yoln
