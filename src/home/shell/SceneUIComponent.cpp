/*
 * Moves a camera node in answer to two events: one selects a place by index, the other shifts the
 * height from the battle entry's place. Both read their targets from the same position table, and
 * the listeners live from OnStart to OnDestroy.
 */
#include "home/shell/SceneUIComponent.h"

#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "engine/anim/Tween.h"

namespace Yoln {

namespace {

constexpr float kCameraZ = -27.12f;
constexpr std::size_t kBattleEntry = 2;
constexpr float kOffsetSeconds = 0.7f;

}  // namespace

void SceneUIComponent::Describe(Fields<SceneUIComponent>& fields) {
    fields.Add("m_camera", &SceneUIComponent::m_camera)
        .Add("m_moveSpeed", &SceneUIComponent::m_moveSpeed)
        .Add("m_positionByIndex", &SceneUIComponent::m_positionByIndex);
}

void SceneUIComponent::OnStart() {
    Listen(EventConst::SceneUIPositionChange, *this, [this](int index) { SceneUIPositionChangeHandler(index); });
    Listen(EventConst::HomeBattle_Y_Offset, *this, [this](float offset) { OnHomeBattle_Offset(offset); });
}

void SceneUIComponent::OnDestroy() {
    UnlistenAll(*this);
}

void SceneUIComponent::SceneUIPositionChangeHandler(int index) {
    // An index outside the table leaves the camera, and any move under way, as it is.
    if (index < 0 || index >= std::ssize(m_positionByIndex)) return;
    Tweens::Kill(m_camera);
    // The battle page kills all tweens as it changes state, which would strand the camera between two entries.
    Tweens::MoveLocal(*m_camera, Vec3(m_positionByIndex[index], kCameraZ), m_moveSpeed).SetSpeedBased().Spare();
}

void SceneUIComponent::OnHomeBattle_Offset(float offset) {
    // Measured from the table and not from the camera, so repeated offsets do not add up: with an
    // entry at y 5, offset 2 leads to 3 and offset 0 back to 5. The table needs at least three
    // entries, as at() throws otherwise.
    Tweens::MoveLocalAxis(*m_camera, 1, m_positionByIndex.at(kBattleEntry).y - offset, kOffsetSeconds);
}

}  // namespace Yoln
