#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace Yoln::Engine {

/// A built-in shader with its parameters. As JSON: `shader`, and optionally `color`, `transparent`, `doubleSided`,
/// `textures` by slot name and `scroll`.
class Material final : public Asset {
public:
    enum class Shader { Ui, UiGray, Lit, Unlit, Additive, Blur };

    struct Slot {
        TexturePtr texture;
        Vec2 scale{1};
    };

    static constexpr std::string_view kEnding = ".material";
    static std::shared_ptr<Material> Read(Archive& archive, const std::string& name);
    static void Describe(Fields<Material>& fields);
    static std::shared_ptr<Material> Create(Shader shader);

    /// Slots are "_MainTex" and "_Noise", by which the first is multiplied.
    void SetTexture(const std::string& slot, TexturePtr texture);
    void SetTextureScale(const std::string& slot, Vec2 scale);
    /// The only one is "offsets".
    void SetVector(const std::string& uniform, Vec4 value);

    /// Whether it lets what is behind it show, and so is drawn after all that does not.
    bool Blends() const { return transparent || shader == Shader::Additive || color.a < 1; }

    Shader shader = Shader::Unlit;
    Color color;
    bool transparent = false;
    bool doubleSided = false;
    Slot main;
    Slot noise;
    /// Texture widths and heights a second by which both textures drift.
    Vec2 scroll{0};
    /// The blur's step between samples, in texture coordinates.
    Vec4 offsets{0};

private:
    Slot& SlotNamed(const std::string& slot);
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Yoln::Engine
