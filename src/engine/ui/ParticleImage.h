#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"

namespace Yoln::Engine {

/// Draws the `ParticleSystem` of its node among the UI, in sibling order. It takes no pointer events.
class ParticleImage final : public Graphic {
protected:
    void OnCreate() override;
    void BuildMesh(GraphicMesh& mesh) override;
    TexturePtr MainTexture() const override;

private:
    void LateUpdate() override;

    Ref<ParticleSystem> _system;
    bool _showing = false;
};

}  // namespace Yoln::Engine
