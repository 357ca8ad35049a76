#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Yoln {

enum class URPGlassStatus {
    None,
    TakeShot,  ///< a still picture, which costs nothing once it is ready
    Real,      ///< follows the scene
};

/// Shows in a raw image a blurred copy of what the tagged cameras draw.
class URPGlassComponent final : public Component {
public:
    static void Describe(Fields<URPGlassComponent>& fields);
    /// The oldest one that is active and enabled: the one that gets the picture.
    static Ref<URPGlassComponent> ActiveInstance();

    const std::vector<Ref<Camera>>& Cameras();
    bool TakesFrom(const Camera& camera) const;
    void CameraRendered(std::uint64_t id, std::shared_ptr<Texture> renderTexture);
    /// Hides the layer and starts on a new picture.
    void ResetStatus();
    bool HadATexture() const { return _hadATexture; }

private:
    void OnCreate() override;
    void OnEnable() override { Rearm(true); }
    void OnDisable() override { Rearm(false); }
    void Rearm(bool render);

    URPGlassStatus m_type = URPGlassStatus::TakeShot;
    Ref<RawImage> m_rawImage;
    std::vector<std::string> m_renderCameraTags;
    std::vector<std::uint64_t> _finishedCamera;
    std::vector<Ref<Camera>> _cameras;
    bool _hadATexture = false;
    bool EnableCameraRender = false;
};

}  // namespace Yoln
