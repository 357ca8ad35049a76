/*
 * Loads typefaces through FreeType, finds the glyph for a character and rasterises it to coverage.
 * Each font owns its own library, face and stroker, and a font without a character asks its
 * fallback. A found glyph names the font that has it, and its index means something only to that
 * font, which must also do the rasterising.
 */
#include "engine/ui/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/Fields.h"
#include "engine/scene/Services.h"

namespace Yoln::Engine {
namespace {

/// FreeType measures in 64ths of a pixel.
FT_Pos To64ths(float pixels) {
    return std::lround(pixels * 64);
}

struct DefaultFont {
    FontPtr font = Assets::Load<Font>("fonts/font");
};

}  // namespace

struct Font::Face {
    ~Face() {
        // The stroker goes before the library, which frees the face along with itself. Either may
        // still be null when loading failed partway.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    // FreeType reads from these bytes without copying them, so they must outlive the face.
    std::string file;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // The size last set on the face, in 64ths of a pixel.
    FT_Pos size = 0;
};

Font::Font() : _face(std::make_unique<Face>()) {
    static std::uint32_t lastId = 0;
    _id = ++lastId;
}

Font::~Font() = default;

FontPtr Font::Read(Archive& archive, const std::string& name) {
    const auto json = nlohmann::ordered_json::parse(archive.ReadEntry(name + std::string(kEnding)));
    FontPtr font = FromFile(archive.ReadEntry(name + ".face"), json.value("faceIndex", 0));
    if (json.contains("fallback")) ReadField(FieldValue(json["fallback"]), font->_fallback);
    return font;
}

FontPtr Font::FromFile(std::string file, int faceIndex) {
    auto font = std::make_shared<Font>();
    Face& own = *font->_face;
    own.file = std::move(file);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(own.file.data());
    // FreeType returns 0 for success, so the chain stops at the first failure, before a later call
    // can use what was not made.
    if (FT_Init_FreeType(&own.library) || FT_Stroker_New(own.library, &own.stroker) ||
        FT_New_Memory_Face(own.library, bytes, std::ssize(own.file), faceIndex, &own.face) ||
        !FT_IS_SCALABLE(own.face)) {
        throw std::runtime_error("it is not a scalable font");
    }
    return font;
}

const FontPtr& Font::Default() {
    return Service<DefaultFont>().font;
}

const Font::Glyph& Font::GlyphFor(char32_t character) const {
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (!isNew) return entry->second;
    const FT_UInt index = FT_Get_Char_Index(_face->face, character);
    // The fallback's answer is stored here as well, so the chain is walked once for each
    // character.
    if (index == 0 && _fallback) return entry->second = _fallback->GlyphFor(character);
    FT_Fixed advance = 0;
    FT_Get_Advance(_face->face, index, FT_LOAD_NO_SCALE, &advance);
    // An advance of 1024 in an em of 2048 units is 0.5, or 16 pixels at size 32.
    return entry->second = {this, index, static_cast<float>(advance) / _face->face->units_per_EM};
}

Font::Bitmap Font::Rasterise(std::uint32_t index, float size, float stroke, float shift) const {
    Face& own = *_face;
    // Resolutions of 0 mean 72 dots an inch, where a point is a pixel. The size is set only when
    // it changes.
    if (std::exchange(own.size, To64ths(size)) != To64ths(size)) FT_Set_Char_Size(own.face, 0, own.size, 0, 0);
    FT_Glyph glyph = nullptr;
    // Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Load_Glyph(own.face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) ||
        FT_Get_Glyph(own.face->glyph, &glyph)) {
        return {};
    }
    if (stroke > 0) {
        // Both borders, not the outer alone: the band between them also closes counters narrower than the stroke.
        FT_Stroker_Set(own.stroker, To64ths(stroke), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, own.stroker, true);
    }
    FT_Vector origin{To64ths(shift), 0};
    Bitmap bitmap;
    // Success replaces the outline with the bitmap and frees it; failure leaves it in place.
    // Either way one glyph remains to be released below.
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        bitmap.size = {drawn.bitmap.width, drawn.bitmap.rows};
        bitmap.offset = {drawn.left, drawn.top};
        for (int row = 0; row < bitmap.size.y; ++row) {
            // Copied row by row, since the pitch may be wider than the row.
            std::copy_n(drawn.bitmap.buffer + row * drawn.bitmap.pitch, bitmap.size.x,
                        std::back_inserter(bitmap.coverage));
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace Yoln::Engine
