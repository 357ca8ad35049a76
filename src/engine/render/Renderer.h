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

/// Called by the runtime: frames are drawn from now on. OpenGL is not touched before the first.
void Start();

/// Kept until shutdown.
void AddPass(std::shared_ptr<RenderPass> pass);
/// Within a pass: scales what has been drawn so far into `target`.
void CopyCameraColor(RenderTexture& target);
/// Draws `source` over all of `target`, through a material if one is given.
void Blit(Texture& source, RenderTexture& target, const Material* material = nullptr);

/// This frame's picture, which is drawn now if it has not been.
Picture Capture();
/// Of the last frame that was drawn.
int DrawCalls();

}  // namespace Renderer

}  // namespace Yoln::Engine
