#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Assets.h"

namespace Yoln::Engine {

/// Pixels in memory: RGBA bytes with straight alpha, rows from the top.
struct Picture {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;

    /// PNG or JPEG. Nothing for anything else, or for more than `mostPixels`, which is checked before decoding.
    static std::optional<Picture> Decode(std::string_view bytes, std::int64_t mostPixels = 4096 * 4096);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;
};

/// A picture that can be drawn; (0, 0) is its lower left corner. It reaches the GPU only when first drawn.
class Texture : public Asset {
public:
    enum class Wrap { Clamp, Repeat };

    static constexpr std::string_view kEnding = ".png";
    static std::shared_ptr<Texture> Read(Archive& archive, const std::string& name);
    static std::shared_ptr<Texture> FromPicture(Picture picture);
    /// One channel of coverage, drawn as white with that alpha; filled in by `WriteCoverage`.
    static std::shared_ptr<Texture> ForGlyphs(glm::ivec2 size);

    glm::ivec2 Size() const;
    /// `origin` and the rows count from the top.
    void WriteCoverage(glm::ivec2 origin, glm::ivec2 size, const std::uint8_t* coverage);
    Picture ToPicture() const;

    Wrap wrap = Wrap::Clamp;
};

/// A texture that a camera or a pass draws into.
class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(glm::ivec2 size, bool withDepth);
};

using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace Yoln::Engine
