/*
 * Keeps a texture's pixels in memory as encoded bytes, a picture or glyph coverage, and makes the
 * GPU's copy when it is first needed. `Bind` goes through `Resident`, which creates the GPU
 * texture and has the virtual `Upload` fill it; this happens again if the copy was lost. In memory
 * a picture has straight alpha and rows from the top, while on the GPU it is premultiplied with
 * rows from the bottom. A render texture starts out blank and adds a framebuffer, and its picture
 * is read back from the GPU.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine {
namespace {

/// Smaller levels would mix an atlas's neighbouring sprites.
constexpr int kLastMipmap = 3;

void Premultiply(Picture& picture) {
    std::uint8_t* const end = picture.rgba.data() + picture.rgba.size();
    for (std::uint8_t* pixel = picture.rgba.data(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

// Raises alpha to the largest of the four channels before dividing, so that no colour passes 255.
// (200, 50, 0) with alpha 100 becomes (255, 63, 0) with alpha 200. A pixel that is 0 throughout is
// left alone, as it would divide by 0.
void Unpremultiply(Picture& picture) {
    std::uint8_t* const end = picture.rgba.data() + picture.rgba.size();
    for (std::uint8_t* pixel = picture.rgba.data(); pixel != end; pixel += 4) {
        // Added light has more colour than alpha.
        const int alpha = pixel[3] = *std::max_element(pixel, pixel + 4);
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * 255 / alpha;
    }
}

/// The next mipmap: each texel is the mean of a 2x2 block. An odd last row or column is left out, as the size rounds
/// down; a side of 1 stays 1.
/// The pixels must be premultiplied, or clear texels would darken their neighbours.
Picture Halve(const Picture& picture) {
    const glm::ivec2 from = picture.size;
    Picture half = Picture::Blank(glm::max(from / 2, 1));
    const auto texel = [&](int x, int y) { return &picture.rgba[(static_cast<std::size_t>(y) * from.x + x) * 4]; };
    std::uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.size.y; ++y) {
        // The limits matter only for a side of 1, where both samples fall on the same row or
        // column and the mean is still over four values.
        const int top = std::min(2 * y, from.y - 1), bottom = std::min(2 * y + 1, from.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = std::min(2 * x, from.x - 1), right = std::min(2 * x + 1, from.x - 1);
            const std::uint8_t *a = texel(left, top), *b = texel(right, top), *c = texel(left, bottom),
                               *d = texel(right, bottom);
            // `out` simply runs on, because the loops visit the new texels in the order they lie
            // in memory. Adding 2 rounds to the nearest: 10, 10, 11, 11 gives 44 / 4 = 11.
            for (int channel = 0; channel < 4; ++channel, ++out) {
                *out = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

TexturePtr Texture::Read(Archive& archive, const std::string& name) {
    const std::string entry = name + std::string(kEnding);
    return FromEncoded(archive.ReadEntry(entry), fmt::format("{} in {}", entry, archive.File().string()));
}

TexturePtr Texture::FromEncoded(std::string bytes, std::string origin) {
    // Only the header is read here. The encoded bytes are kept and decoded anew each time the
    // pixels are asked for.
    const auto size = Picture::Measure(bytes);
    if (!size) throw std::runtime_error("not a picture, or too large a one");
    auto texture = std::make_shared<Texture>();
    texture->_size = *size;
    texture->_encoded = std::move(bytes);
    texture->_origin = std::move(origin);
    return texture;
}

TexturePtr Texture::FromPicture(Picture picture) {
    // `Upload` hands the vector to OpenGL with this size, so a shorter one would be read past its
    // end.
    if (std::ssize(picture.rgba) != std::int64_t{picture.size.x} * picture.size.y * 4) {
        throw std::invalid_argument("the picture's size does not match its pixels");
    }
    auto texture = std::make_shared<Texture>();
    texture->_size = picture.size;
    texture->_picture = std::move(picture);
    return texture;
}

TexturePtr Texture::ForGlyphs(glm::ivec2 size) {
    auto texture = std::make_shared<Texture>();
    texture->_size = size;
    texture->_coverage.resize(static_cast<std::size_t>(size.x) * size.y);
    return texture;
}

void Texture::WriteCoverage(glm::ivec2 origin, glm::ivec2 size, const std::uint8_t* coverage) {
    const glm::ivec2 end = origin + size;
    // Empty coverage means that the texture was not made by `ForGlyphs`.
    if (_coverage.empty() || origin.x < 0 || origin.y < 0 || end.x > _size.x || end.y > _size.y) {
        throw std::out_of_range("coverage outside the texture");
    }
    for (int row = 0; row < size.y; ++row) {
        // Turns a row from the top into one from the bottom: in a texture 256 high, row 10 goes to
        // 245.
        const int fromBottom = _size.y - 1 - origin.y - row;
        std::copy_n(coverage + row * size.x, size.x, _coverage.begin() + fromBottom * _size.x + origin.x);
    }
    // Widens the stale rows to take in this write. An empty range starts from the full height,
    // because its 0 would win every minimum. Writing rows 10 to 19 of 256 marks 236 up to, but not
    // including, 246.
    _staleFrom = std::min(_staleFrom < _staleTo ? _staleFrom : _size.y, _size.y - end.y);
    _staleTo = std::max(_staleTo, _size.y - origin.y);
}

Picture Texture::ToPicture() const {
    if (!_encoded.empty()) {
        if (auto picture = Picture::Decode(_encoded)) return std::move(*picture);
        Log::Error("Cannot read {}: the picture is damaged", _origin);
        // The size is known from the header, so damaged data still gives a picture of the right
        // measure.
        return Picture::Blank(_size);
    }
    if (_coverage.empty()) return _picture;
    // Starts without pixels and appends white ones with the coverage as alpha; the flip then puts
    // the top row first.
    Picture picture{_size};
    for (const std::uint8_t alpha : _coverage) picture.rgba.insert(picture.rgba.end(), {255, 255, 255, alpha});
    picture.FlipRows();
    return picture;
}

GpuTexture& Texture::Resident() const {
    if (_gpu && !_gpu->texture.IsLost()) return *_gpu;
    // A new object also drops the old framebuffer, depth buffer and remembered wrapping, none of
    // which belong to the new texture.
    _gpu = std::make_shared<GpuTexture>();
    glBindTexture(GL_TEXTURE_2D, _gpu->texture);
    // OpenGL's default filter expects mipmaps, and a texture without them would be incomplete.
    // `Upload` chooses another filter when it makes some.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    Upload(*_gpu);
    return *_gpu;
}

void Texture::Upload(GpuTexture&) const {
    if (!_coverage.empty()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _size.x, _size.y, 0, GL_RED, GL_UNSIGNED_BYTE, _coverage.data());
        // Green, blue and alpha all read the red channel, so a sample is white already multiplied
        // by its coverage.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        return;
    }
    Picture picture = ToPicture();
    picture.FlipRows();
    // Has to come before the first `Halve`, which averages premultiplied pixels.
    Premultiply(picture);
    // The mipmaps are made here rather than by the driver, which is many times slower at it on a software
    // rasteriser.
    int level = 0;
    for (;; picture = Halve(picture)) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.rgba.data());
        // A 64x64 picture gets levels of 64, 32, 16 and 8. One of 2x2 stops at 1x1 after two.
        if (level == kLastMipmap || picture.size == glm::ivec2(1)) break;
        ++level;
    }
    // Tells OpenGL where the levels end. Without it the missing smaller ones would make the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::Bind(Wrap wrapping) const {
    GpuTexture& gpu = Resident();
    glBindTexture(GL_TEXTURE_2D, gpu.texture);
    // Sends whole rows, from the first stale one to the last, and then empties the range. It
    // follows `Resident` because the texture must exist at its full size.
    if (_staleFrom < _staleTo) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _staleFrom, _size.x, _staleTo - _staleFrom, GL_RED, GL_UNSIGNED_BYTE,
                        &_coverage[static_cast<std::size_t>(_staleFrom) * _size.x]);
        _staleFrom = _staleTo = 0;
    }
    // Wrapping is stored with the OpenGL texture, so it is set only when it differs from the last
    // one used.
    if (std::exchange(gpu.wrap, wrapping) == wrapping) return;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, wrapping == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

RenderTexturePtr RenderTexture::Create(glm::ivec2 size, bool withDepth) {
    auto texture = std::make_shared<RenderTexture>();
    // A side of 0 could not make a complete framebuffer.
    texture->_size = glm::max(size, 1);
    texture->_withDepth = withDepth;
    return texture;
}

void RenderTexture::Upload(GpuTexture&) const {
    // Real zeros are uploaded, because memory allocated without data has undefined contents.
    const Picture blank = Picture::Blank(_size);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.rgba.data());
}

// Made on first use and kept beside the GPU texture, so both are replaced together. Making it
// changes the bound framebuffer, so callers bind the one they want after this returns.
unsigned RenderTexture::Framebuffer() const {
    GpuTexture& gpu = Resident();
    if (gpu.framebuffer) return *gpu.framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer.emplace(glGenFramebuffers, glDeleteFramebuffers));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.texture, 0);
    if (_withDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth.emplace(glGenRenderbuffers, glDeleteRenderbuffers));
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _size.x, _size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *gpu.depth);
    }
    return *gpu.framebuffer;
}

Picture RenderTexture::ToPicture() const {
    Picture picture = Service<Gpu>().ReadPixels(this);
    Unpremultiply(picture);
    return picture;
}

}  // namespace Yoln::Engine
