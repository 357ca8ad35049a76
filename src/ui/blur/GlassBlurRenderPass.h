#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/render/Renderer.h"

namespace Yoln {

/// Blurs what a camera has drawn, at an eighth of the screen's size, for the active `URPGlassComponent`.
class GlassBlurRenderPass final : public RenderPass {
public:
    struct Settings {
        /// Its shader takes the sampling step as "offsets".
        MaterialPtr blurMat;
    };

    explicit GlassBlurRenderPass(Settings settings) : _blurMat(std::move(settings.blurMat)) {}

    bool Wants(const Camera& camera) const override;
    void Execute(const Camera& camera) override;

private:
    void CreateRenderTexture();

    MaterialPtr _blurMat;
    /// The result, shared by all cameras, and the target of the horizontal passes.
    RenderTexturePtr _blurRt;
    RenderTexturePtr _temporaryColorTexture;
};

/// Puts the blur pass into the renderer; one for each run.
class GlassBlurRenderPassFeature {
public:
    GlassBlurRenderPassFeature();
};

}  // namespace Yoln
