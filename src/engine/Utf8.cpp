/*
 * Converts between UTF-8 and code points, putting U+FFFD in place of what cannot be converted.
 * Counting and cutting decode the whole text first, so their cost grows with its length, and a
 * replaced sequence counts as one character.
 */
#include "engine/Utf8.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace Yoln::Engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

/// Surrogates and numbers beyond Unicode have no UTF-8 form.
bool HasUtf8Form(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        // The unchecked decoder may be used because `find_invalid` has already vetted everything
        // before `invalid`.
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += kReplacement;
        // The continuation bytes after a bad one belong to the same replacement: 'a', E2, 82, 'b'
        // gives 'a', U+FFFD, 'b'.
        at = std::find_if(invalid + 1, text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
    }
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) {
        // The unchecked append does not test its input, so numbers without a UTF-8 form are
        // replaced first.
        utf8::unchecked::append(HasUtf8Form(character) ? character : kReplacement, std::back_inserter(text));
    }
    return text;
}

int Utf8::Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

bool Utf8::IsValid(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::string Utf8::Substring(std::string_view text, int first, int count) {
    const std::u32string characters = Decode(text);
    const int length = static_cast<int>(characters.size());
    // `substr` throws when it starts past the end, hence the clamp. A negative `first` starts at 0
    // without shortening `count`: "abc" from -1 with count 2 gives "ab".
    return Encode(std::u32string_view(characters).substr(std::clamp(first, 0, length), std::max(count, 0)));
}

}  // namespace Yoln::Engine
