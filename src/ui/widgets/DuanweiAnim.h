#pragma once

#include <functional>

#include "core/Prelude.h"

namespace Yoln {

/// The animated badge of a rank tier, on the `ClipPlayer` of its node. The clip brings the badge in, holds it, and from
/// `switchTime` on breaks it up for the next tier.
class DuanweiAnim final : public Component {
public:
    static void Describe(Fields<DuanweiAnim>& fields);

    void Play();
    void PlayUpGrade();
    /// Shows the finished badge at once.
    void SetDuanweiNoPlay();
    /// Both are also clip events.
    void SplashEvent();
    void DestroySelf() { Destroy(Owner()); }

    std::function<void()> onFinished;
    std::function<void(DuanweiAnim&)> OnSplash;
    /// As a fraction of the clip.
    float switchTime = 0.84f;

private:
    void OnMessage(std::string_view name, const std::string& argument) override;
    void PlayBetween(float from, float to);
};

}  // namespace Yoln
