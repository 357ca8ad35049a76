/*
 * Measures every frame in LateUpdate but rewrites the text about once a second, from a node that
 * stays alive across scene loads.
 */
#include "core/dev/DevCanvasComponent.h"

#include "core/util/FpsHelper.h"
#include "core/util/TimeHelper.h"
#include "engine/ui/Text.h"
#include "net/socket/SocketMgr.h"

namespace Yoln {

void DevCanvasComponent::Describe(Fields<DevCanvasComponent>& fields) {
    fields.Add("m_bottomText", &DevCanvasComponent::m_bottomText);
}

void DevCanvasComponent::OnCreate() {
    // Only a node at the top of the scene survives a load.
    Owner().SetParent(nullptr);
    Owner().MakePersistent();
    _lastFrameMilliseconds = TimeHelper::Timestamp();
}

void DevCanvasComponent::LateUpdate() {
    const int fps = FpsHelper::Instance().Fps();
    const std::int64_t now = TimeHelper::Timestamp();
    // Comes before the early return, so the figure shown is the milliseconds of the latest frame,
    // not of the whole second.
    const std::int64_t cps = now - std::exchange(_lastFrameMilliseconds, now);
    _secondsSinceRefresh += Time::Delta();
    if (_secondsSinceRefresh < 1) return;
    _secondsSinceRefresh = 0;
    const std::int64_t delay = SocketMgr::Instance().DelayMs;
    // A delay of 0 counts as not measured and shows as "--".
    m_bottomText->SetText(fmt::format("fps:{0} cps:{1} net:{2}", fps, cps, delay == 0 ? "--" : std::to_string(delay)));
}

}  // namespace Yoln
