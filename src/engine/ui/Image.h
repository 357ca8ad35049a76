#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Yoln::Engine {

/// A sprite, or plain colour without one. Fields: sprite, imageType, fillMethod, fillAmount, fillOrigin,
/// fillClockwise, preserveAspect, borderScale (of the sliced edges).
class Image : public Graphic {
public:
    /// `Auto` is sliced when the sprite has a border and simple otherwise. A horizontal or vertical fill of a sprite
    /// with a border is sliced too, so that a bar keeps its round end.
    enum class Type { Auto, Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };
    enum class FillOrigin { Left, Right, Bottom, Top };

    static void Describe(Fields<Image>& fields);

    const SpritePtr& GetSprite() const;
    void SetSprite(SpritePtr sprite);
    Type GetType() const;
    void SetType(Type type);
    float FillAmount() const;
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    /// Gives the node the sprite's own size.
    void SetNativeSize();

protected:
    void BuildMesh(GraphicMesh& mesh) override;
    TexturePtr MainTexture() const override;
};

/// A part of any texture. Fields: texture, uvRect.
class RawImage final : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const TexturePtr& GetTexture() const;
    void SetTexture(TexturePtr texture);
    Rect UvRect() const;
    void SetUvRect(Rect uv);
    void SetNativeSize();

protected:
    void BuildMesh(GraphicMesh& mesh) override;
    TexturePtr MainTexture() const override;
};

}  // namespace Yoln::Engine
