#pragma once

#include "core/MonoSingleton.h"

namespace Yoln {

/// Tells tall screens, whose layout follows their width, from ordinary ones.
class ModelFit final : public MonoSingleton<ModelFit> {
public:
    static constexpr float RATIO_MIN = 2.16f;

    static bool IsBaseWidth(float width, float height, float ratio) { return ratio <= height / width; }
    static bool CurrentDisplayIsBaseWidth();
    void Init() { FitBaseWidth = CurrentDisplayIsBaseWidth(); }

    bool FitBaseWidth = false;
};

/// Beside a canvas: scales it from the reference screen so that all of that screen fits, also after a resize.
class UICanvasFit final : public Component {
    void OnCreate() override;
    void Update() override;

    Ref<CanvasScaler> _canvasScaler;
};

}  // namespace Yoln
