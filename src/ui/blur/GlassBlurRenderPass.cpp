/*
 * Makes the blurred picture for the active URPGlassComponent. For each camera that the component
 * takes from, the pass copies the camera's colours into a small texture, blurs it in two stages
 * and hands it over.
 */
#include "ui/blur/GlassBlurRenderPass.h"

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "ui/blur/URPGlassComponent.h"

namespace Yoln {

namespace {

constexpr int kShrinkShift = 3;
/// The sampling step of each stage, in pixels of the screen.
constexpr std::array kSteps{4.0f, 8.0f};

}  // namespace

bool GlassBlurRenderPass::Wants(const Camera& camera) const {
    const auto glass = URPGlassComponent::ActiveInstance();
    return glass && glass->TakesFrom(camera);
}

void GlassBlurRenderPass::Execute(const Camera& camera) {
    if (!_blurRt) CreateRenderTexture();
    Renderer::CopyCameraColor(*_blurRt);
    const Vec2 screen = Host::ScreenSize();
    // Each stage blurs across and then down, which brings the result back into _blurRt. On a
    // screen 1080 wide the horizontal offsets are 4/1080 and 8/1080, half a texel and one texel of
    // the small texture.
    for (const float step : kSteps) {
        _blurMat->SetVector("offsets", {step / screen.x, 0, 0, 0});
        Renderer::Blit(*_blurRt, *_temporaryColorTexture, _blurMat.get());
        _blurMat->SetVector("offsets", {0, step / screen.y, 0, 0});
        Renderer::Blit(*_temporaryColorTexture, *_blurRt, _blurMat.get());
    }
    URPGlassComponent::ActiveInstance()->CameraRendered(camera.InstanceId(), _blurRt);
}

void GlassBlurRenderPass::CreateRenderTexture() {
    // A screen of 1080 by 2400 gives 135 by 300; the lower bound of 1 keeps a side under 8 pixels
    // from becoming zero.
    const glm::ivec2 size = glm::max(Host::ScreenSize() >> kShrinkShift, 1);
    _blurRt = RenderTexture::Create(size, false);
    _temporaryColorTexture = RenderTexture::Create(size, false);
}

GlassBlurRenderPassFeature::GlassBlurRenderPassFeature() {
    GlassBlurRenderPass::Settings settings{std::make_shared<Material>()};
    settings.blurMat->shader = Material::Shader::Blur;
    Renderer::AddPass(std::make_shared<GlassBlurRenderPass>(std::move(settings)));
}

}  // namespace Yoln
