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
    static constexpr std::int64_t kMostPixels = 4096 * 4096;

    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;

    /// Transparent black.
    static Picture Blank(glm::ivec2 size);
    /// PNG or JPEG. Nothing for anything else, or for more than `mostPixels`, which is checked before decoding.
    static std::optional<Picture> Decode(std::string_view bytes, std::int64_t mostPixels = kMostPixels);
    /// The size that `Decode` would give, from the header alone.
    static std::optional<glm::ivec2> Measure(std::string_view bytes, std::int64_t mostPixels = kMostPixels);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

    glm::u8vec4 At(glm::ivec2 fromTopLeft) const;
    void FlipRows();
};

struct GpuTexture;

/// A picture that can be drawn; (0, 0) is its lower left corner. It reaches the GPU only when first drawn.
class Texture : public Asset {
public:
    enum class Wrap { Clamp, Repeat };

    static constexpr std::string_view kEnding = ".png";
    static std::shared_ptr<Texture> Read(Archive& archive, const std::string& name);
    /// From a PNG or JPEG file, which is decoded only for drawing. Throws on a bad header; damage further in is logged
    /// under `origin` and leaves the texture transparent.
    static std::shared_ptr<Texture> FromEncoded(std::string bytes, std::string origin);
    static std::shared_ptr<Texture> FromPicture(Picture picture);
    /// One channel of coverage, drawn as white with that alpha; filled in by `WriteCoverage`.
    static std::shared_ptr<Texture> ForGlyphs(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    /// `origin` and the rows count from the top.
    void WriteCoverage(glm::ivec2 origin, glm::ivec2 size, const std::uint8_t* coverage);
    virtual Picture ToPicture() const;

    /// For the renderer: brings the GPU's copy up to date and binds it to the active unit.
    void Bind(Wrap wrapping) const;

    Wrap wrap = Wrap::Clamp;

protected:
    /// Fills the texture that is bound.
    virtual void Upload(GpuTexture& gpu) const;
    GpuTexture& Resident() const;

    glm::ivec2 _size{0};

private:
    // One of these three holds the pixels.
    std::string _encoded;
    Picture _picture;
    std::vector<std::uint8_t> _coverage;  // rows from the bottom

    std::string _origin;
    mutable int _staleFrom = 0, _staleTo = 0;  // rows of the coverage
    mutable std::shared_ptr<GpuTexture> _gpu;
};

/// A texture that a camera or a pass draws into. Transparent until then.
class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(glm::ivec2 size, bool withDepth);

    Picture ToPicture() const override;
    /// For the renderer: the name of its framebuffer.
    unsigned Framebuffer() const;

private:
    void Upload(GpuTexture& gpu) const override;

    bool _withDepth = false;
};

using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace Yoln::Engine
