#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Yoln {

/// Glides the backdrop's camera to a place for each menu entry, and lowers it when a page asks for room.
class SceneUIComponent final : public Component {
public:
    static void Describe(Fields<SceneUIComponent>& fields);

private:
    void OnStart() override;
    void OnDestroy() override;
    void SceneUIPositionChangeHandler(int index);
    void OnHomeBattle_Offset(float offset);

    Ref<Node> m_camera;
    float m_moveSpeed = 4;  // units a second
    std::vector<Vec2> m_positionByIndex;
};

}  // namespace Yoln
