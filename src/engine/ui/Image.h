#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Yoln::Engine {

/// A sprite, or plain colour without one. Fields: sprite, imageType, fillMethod, fillAmount, preserveAspect. A fill
/// grows from the left, or clockwise from the top.
class Image : public Graphic {
public:
    /// `Auto` is sliced when the sprite has a border and simple otherwise. A horizontal or vertical fill of a sprite
    /// with a border is sliced too, so that a bar keeps its round end.
    enum class Type { Auto, Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Radial };

    static void Describe(Fields<Image>& fields);

    const SpritePtr& GetSprite() const;
    void SetSprite(SpritePtr sprite);
    Type GetType() const { return _type; }
    void SetType(Type type);
    float FillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    /// Gives the node the sprite's own size.
    virtual void SetNativeSize();
    bool PreservesAspect() const { return _preserveAspect; }

    std::optional<float> PreferredLength(int axis) const override;

protected:
    void OnEnable() override;
    void BuildMesh(GraphicMesh& mesh) override;
    TexturePtr MainTexture() const override;

private:
    /// Where an unsliced sprite is drawn.
    Rect PictureRect() const;
    void AddFilled(GraphicMesh& mesh) const;

    // A template's sprite is looked up in its atlas on first use.
    mutable SpriteSlot _slot;
    Type _type = Type::Auto;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

/// A part of any texture; without one it draws nothing. Fields: texture.
class RawImage final : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const TexturePtr& GetTexture() const { return _texture; }
    void SetTexture(TexturePtr texture);
    Rect UvRect() const { return _uv; }
    void SetUvRect(Rect uv);
    void SetNativeSize();

protected:
    void BuildMesh(GraphicMesh& mesh) override;
    TexturePtr MainTexture() const override { return _texture; }

private:
    TexturePtr _texture;
    Rect _uv{Vec2(0), Vec2(1)};
};

}  // namespace Yoln::Engine
