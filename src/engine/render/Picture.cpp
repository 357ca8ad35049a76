/*
 * Turns PNG and JPEG bytes into RGBA pixels and back, through libpng's simplified interface and
 * TurboJPEG. Decoding asks `Measure` first, so the size limit is applied from the header before a
 * pixel buffer is allocated. The first two bytes choose the JPEG path, and everything else is
 * tried as a PNG. Input that cannot be read gives an empty result, while a failed encoding throws.
 */
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/Texture.h"

namespace Yoln::Engine {
namespace {

constexpr int kChannels = 4;

using JpegCodec = std::unique_ptr<void, decltype(&tjDestroy)>;

// Frees libpng's state on every way out. The copy constructor is deleted because two objects would
// free the same state.
struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    Png(const Png&) = delete;
    ~Png() { png_image_free(this); }

    // After success, width and height are set and libpng goes on reading from `bytes`, which must
    // outlive the read.
    bool BeginRead(std::string_view bytes) {
        return !bytes.empty() && png_image_begin_read_from_memory(this, bytes.data(), bytes.size());
    }
};

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

bool IsJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8");
}

}  // namespace

// The cast comes first so that the product is worked out in 64-bit terms where `size_t` has them;
// 2x3 pixels give 24 zero bytes.
Picture Picture::Blank(glm::ivec2 size) {
    return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * kChannels)};
}

std::optional<glm::ivec2> Picture::Measure(std::string_view bytes, std::int64_t mostPixels) {
    glm::ivec2 size{0};
    if (IsJpeg(bytes)) {
        const JpegCodec codec(tjInitDecompress(), tjDestroy);
        if (tjDecompressHeader(codec.get(), const_cast<unsigned char*>(Unsigned(bytes)), bytes.size(), &size.x,
                               &size.y) != 0) {
            return std::nullopt;
        }
    } else if (Png png; png.BeginRead(bytes)) {
        size = {png.width, png.height};
    }
    // An unreadable PNG leaves the size at 0 and is turned away here too. By default 4096x4096
    // just passes, while 5000x4000 is 20,000,000 pixels and does not.
    if (size.x <= 0 || size.y <= 0 || std::int64_t{size.x} * size.y > mostPixels) return std::nullopt;
    return size;
}

std::optional<Picture> Picture::Decode(std::string_view bytes, std::int64_t mostPixels) {
    const auto size = Measure(bytes, mostPixels);
    if (!size) return std::nullopt;
    Picture picture = Blank(*size);
    if (IsJpeg(bytes)) {
        const JpegCodec codec(tjInitDecompress(), tjDestroy);
        // A pitch of 0 means tightly packed rows. The scan limit makes a progressive file with an
        // excessive number of scans fail instead of taking very long.
        if (tjDecompress2(codec.get(), Unsigned(bytes), bytes.size(), picture.rgba.data(), size->x, 0, size->y,
                          TJPF_RGBA, TJFLAG_LIMITSCANS) != 0) {
            return std::nullopt;
        }
        return picture;
    }
    Png png;
    if (!png.BeginRead(bytes)) return std::nullopt;
    // Set between the two read calls, this makes libpng convert palette, grey or 16-bit images to
    // the four bytes that the buffer was sized for.
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&png, nullptr, picture.rgba.data(), 0, nullptr)) return std::nullopt;
    return picture;
}

std::string Picture::EncodePng() const {
    Png png;
    png.width = size.x;
    png.height = size.y;
    png.format = PNG_FORMAT_RGBA;
    // An upper bound, so one call is enough. `length` goes in as the room available and comes out
    // as the bytes written, to which the string is then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    bytes.resize(length);
    return bytes;
}

std::string Picture::EncodeJpeg(int quality) const {
    const JpegCodec codec(tjInitCompress(), tjDestroy);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    const int result =
        tjCompress2(codec.get(), rgba.data(), size.x, 0, size.y, TJPF_RGBA, &buffer, &length, TJSAMP_420, quality, 0);
    // TurboJPEG allocates the buffer itself, as it was handed null. It is owned before the result
    // is checked, so the throw frees it as well.
    const std::unique_ptr<unsigned char, decltype(&tjFree)> owned(buffer, tjFree);
    if (result != 0) throw std::runtime_error(std::string("cannot encode a JPEG: ") + tjGetErrorStr2(codec.get()));
    return {buffer, buffer + length};
}

glm::u8vec4 Picture::At(glm::ivec2 fromTopLeft) const {
    // In a picture 10 wide, (3, 2) is pixel 23, at byte 92. `at` checks only the whole index, so x
    // must be below the width.
    const std::uint8_t* pixel =
        &rgba.at((static_cast<std::size_t>(fromTopLeft.y) * size.x + fromTopLeft.x) * kChannels);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Picture::FlipRows() {
    // Whole rows copied through a spare one are many times quicker than swapping byte by byte.
    const std::ptrdiff_t stride = std::ptrdiff_t{size.x} * kChannels;
    std::vector<std::uint8_t> spare(stride);
    // With 5 rows, 0 and 4 change places, then 1 and 3; the middle row stays.
    for (int y = 0; y < size.y / 2; ++y) {
        const auto top = rgba.begin() + y * stride, bottom = rgba.end() - (y + 1) * stride;
        std::copy_n(top, stride, spare.begin());
        std::copy_n(bottom, stride, top);
        std::copy_n(spare.begin(), stride, bottom);
    }
}

}  // namespace Yoln::Engine
