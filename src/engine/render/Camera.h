#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Yoln::Engine {

/// Looks along its node's +z. Base cameras draw in order of `depth`, each followed by the overlays of its stack. When
/// no base camera draws to the screen, the overlays do so on their own.
class Camera final : public Component {
public:
    enum class RenderType { Base, Overlay };

    static void Describe(Fields<Camera>& fields);
    /// The active camera tagged "MainCamera".
    static Ref<Camera> Main();
    /// The cameras that draw, in the order in which they do: first those with a target texture.
    static std::vector<Ref<Camera>> DrawOrder();

    /// Whether it begins by clearing its target, and not over another camera's picture.
    bool StartsPicture() const { return renderType == RenderType::Base || targetTexture; }
    /// In pixels: the target texture's, or the screen's.
    Vec2 TargetSize() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const;
    /// Pixels, and as z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    RenderType renderType = RenderType::Base;
    std::vector<Ref<Camera>> stack;
    float depth = 0;
    LayerMask cullingMask = LayerMask::All;
    /// What a base camera clears to; an overlay clears depth only.
    Color background = Color::Black();
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    RenderTexturePtr targetTexture;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Yoln::Engine
