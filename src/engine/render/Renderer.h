#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace Yoln::Engine {

class Camera;

/// Extra drawing after a camera has drawn.
class RenderPass {
public:
    virtual ~RenderPass() = default;

    /// Whether the pass has work for this camera now. If so, the frame is drawn even when nobody looks at it.
    virtual bool Wants(const Camera& camera) const = 0;
    virtual void Execute(const Camera& camera) = 0;
};

namespace Renderer {

/// Kept until shutdown.
void AddPass(std::shared_ptr<RenderPass> pass);
/// Within a pass: scales what has been drawn so far into `target`.
void CopyCameraColor(RenderTexture& target);
/// Draws `source` over all of `target`, through a material if one is given.
void Blit(Texture& source, RenderTexture& target, const Material* material = nullptr);

/// The last frame that was drawn.
Picture Capture();
/// Of the last frame that was drawn.
int DrawCalls();

}  // namespace Renderer

}  // namespace Yoln::Engine
