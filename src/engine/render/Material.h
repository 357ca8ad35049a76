#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace Yoln::Engine {

/// A built-in shader with its parameters. As JSON: `shader`, and optionally `color` and `textures` by slot name.
class Material final : public Asset {
public:
    enum class Shader { Ui, UiGray, Lit, Unlit, Additive, Blur };

    static constexpr std::string_view kEnding = ".material";
    static std::shared_ptr<Material> Read(Archive& archive, const std::string& name);

    /// Slots are "_MainTex" and "_Noise".
    void SetTexture(const std::string& slot, TexturePtr texture);
    void SetTextureScale(const std::string& slot, Vec2 scale);
    void SetVector(const std::string& uniform, Vec4 value);

    Shader shader = Shader::Unlit;
    Color color;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Yoln::Engine
