/*
 * Collects blurred camera pictures and decides when they may be shown. Once armed, the component
 * accepts its tagged cameras in TakesFrom, and the blur pass delivers through CameraRendered until
 * enough pictures have come. A still picture then disarms itself, while a live one goes on
 * receiving textures.
 */
#include "ui/blur/URPGlassComponent.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "ui/blur/GlassBlurRenderPass.h"

namespace Yoln {

namespace {

// In order of creation, which decides the component that ActiveInstance picks. Entries of
// destroyed components stay until the next OnCreate, so a reader must test each one.
RunLocal<std::vector<Ref<URPGlassComponent>>> _cachedURPGlassComponents;

/// The first picture may have been drawn before the screens that ask for the blur were hidden.
constexpr std::size_t kDeliveriesPerCamera = 2;

}  // namespace

void URPGlassComponent::Describe(Fields<URPGlassComponent>& fields) {
    fields.Add("m_type", &URPGlassComponent::m_type, {"None", "TakeShot", "Real"})
        .Add("m_rawImage", &URPGlassComponent::m_rawImage)
        .Add("m_renderCameraTags", &URPGlassComponent::m_renderCameraTags);
}

Ref<URPGlassComponent> URPGlassComponent::ActiveInstance() {
    const auto active = std::ranges::find_if(
        *_cachedURPGlassComponents, [](Ref<URPGlassComponent> glass) { return glass && glass->IsActiveAndEnabled(); });
    return active == _cachedURPGlassComponents->end() ? nullptr : *active;
}

void URPGlassComponent::OnCreate() {
    std::erase_if(*_cachedURPGlassComponents, [](Ref<URPGlassComponent> glass) { return !glass; });
    _cachedURPGlassComponents->emplace_back(this);
    Service<GlassBlurRenderPassFeature>();
}

const std::vector<Ref<Camera>>& URPGlassComponent::Cameras() {
    // The tags are searched again only when none of the cameras found earlier is left.
    std::erase_if(_cameras, [](Ref<Camera> camera) { return !camera; });
    if (!_cameras.empty()) return _cameras;
    for (const std::string& tag : m_renderCameraTags) {
        for (const Ref<Node>& node : Scenes::FindTagged(tag)) {
            if (auto* camera = node->TryGet<Camera>()) _cameras.emplace_back(camera);
        }
    }
    return _cameras;
}

bool URPGlassComponent::TakesFrom(const Camera& camera) const {
    return EnableCameraRender && std::ranges::count(m_renderCameraTags, camera.Owner().tag) > 0;
}

void URPGlassComponent::CameraRendered(std::uint64_t id, TexturePtr renderTexture) {
    m_rawImage->SetTexture(std::move(renderTexture));
    if (_hadATexture) return;
    _finishedCamera.push_back(id);
    // Deliveries are counted together, not for each camera: with one camera the second makes the
    // picture ready, with two the fourth.
    _hadATexture = _finishedCamera.size() >= kDeliveriesPerCamera * Cameras().size();
    if (!_hadATexture) return;
    Owner().SetLocalScale(1);
    if (m_type == URPGlassStatus::TakeShot) EnableCameraRender = false;
}

// Scale 0 hides the layer but leaves the component enabled, so pictures still reach it;
// CameraRendered sets the scale back to 1.
void URPGlassComponent::ResetStatus() {
    Rearm(true);
    Owner().SetLocalScale(0);
}

void URPGlassComponent::Rearm(bool render) {
    _finishedCamera.clear();
    _hadATexture = false;
    EnableCameraRender = render;
}

}  // namespace Yoln
