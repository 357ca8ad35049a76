/*
 * Moves its node along y by a step that builds up over the frames and reverses past a limit.
 */
#include "guide/panels/GuideTipArrowComponent.h"

#include <cmath>

namespace Yoln {

void GuideTipArrowComponent::Describe(Fields<GuideTipArrowComponent>& fields) {
    fields.Add("m_speed", &GuideTipArrowComponent::m_speed).Add("m_maxDis", &GuideTipArrowComponent::m_maxDis);
}

void GuideTipArrowComponent::Update() {
    _dis += m_speed * Time::Delta() * _dir;
    _movedDis += _dis;
    Owner().SetAnchoredPosition(Owner().AnchoredPosition() + Vec2(0, _dis));
    if (std::abs(_movedDis) <= m_maxDis) return;
    // The step is cleared too, so each stroke starts from rest.
    _dis = _movedDis = 0;
    _dir = -_dir;
}

}  // namespace Yoln
