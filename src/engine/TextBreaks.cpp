#include "engine/TextBreaks.h"

#include <unicode/ubrk.h>

#include <limits>
#include <memory>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace Yoln::Engine {
namespace {

/// Our texts are Chinese: the locale tailors line breaks around its punctuation.
constexpr const char* kLocale = "zh";

struct Closer {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, Closer>;

/// Opening an iterator reads and compiles its rules, so each thread keeps one of each kind and only hands it texts.
/// Null when the library cannot give one.
template <UBreakIteratorType kType>
UBreakIterator* Shared() {
    thread_local const Iterator iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        Iterator opened(ubrk_open(kType, kLocale, nullptr, 0, &status));
        if (U_SUCCESS(status)) return opened;
        Log::Error("Text is split only at line feeds: no break iterator ({})", u_errorName(status));
        return Iterator();
    }();
    return iterator.get();
}

/// Surrogates and what lies beyond Unicode are no characters: they count as one unknown each.
char32_t Usable(char32_t character) {
    return character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF) ? U'\uFFFD' : character;
}

/// The library's form of a text.
std::u16string Utf16(std::u32string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (const char32_t character : text) {
        const char32_t usable = Usable(character);
        if (usable >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD7C0 + (usable >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (usable & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(usable));
        }
    }
    return units;
}

/// Calls `found` with each boundary after the start, in code points, and the rule that made it. False, having found
/// nothing, when the library cannot be used.
template <class Found>
bool EachBoundary(UBreakIterator* iterator, std::u32string_view text, Found found) {
    const std::u16string units = Utf16(text);
    if (!iterator || units.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(iterator, units.data(), static_cast<std::int32_t>(units.size()), &status);
    if (U_FAILURE(status)) return false;
    // The boundaries come in order, so the code point that each falls on is found by walking on from the last.
    std::size_t codePoint = 0;
    std::int32_t unit = 0;
    for (std::int32_t at = ubrk_next(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) {
        while (unit < at) unit += Usable(text[codePoint++]) >= 0x10000 ? 2 : 1;
        found(codePoint, ubrk_getRuleStatus(iterator));
    }
    // The iterator outlives the text that it was given.
    ubrk_setText(iterator, nullptr, 0, &status);
    return true;
}

}  // namespace

std::vector<std::size_t> TextBreaks::Characters(std::u32string_view text) {
    std::vector<std::size_t> places{0};
    const bool found = EachBoundary(Shared<UBRK_CHARACTER>(), text, [&](std::size_t at, int) {
        if (at > places.back()) places.push_back(at);
    });
    if (!found) {
        places.clear();
        for (std::size_t at = 0; at <= text.size(); ++at) places.push_back(at);
    }
    if (places.back() != text.size()) places.push_back(text.size());
    return places;
}

std::size_t TextBreaks::CharacterBefore(std::u32string_view text, std::size_t at) {
    const std::vector<std::size_t> places = Characters(text);
    const auto after = std::ranges::lower_bound(places, at);
    return after == places.begin() ? 0 : *std::prev(after);
}

std::size_t TextBreaks::CharacterAfter(std::u32string_view text, std::size_t at) {
    const std::vector<std::size_t> places = Characters(text);
    const auto after = std::ranges::upper_bound(places, at);
    return after == places.end() ? text.size() : *after;
}

std::size_t TextBreaks::FitCharacters(std::u32string_view text, std::size_t most) {
    if (most >= text.size()) return text.size();
    const std::vector<std::size_t> places = Characters(text);
    return *std::prev(std::ranges::upper_bound(places, most));
}

std::size_t TextBreaks::CountCharacters(std::string_view text) {
    return Characters(Utf8::Decode(text)).size() - 1;
}

std::string TextBreaks::Shortened(std::string_view text, std::size_t most) {
    const std::u32string characters = Utf8::Decode(text);
    return Utf8::Encode(std::u32string_view(characters).substr(0, FitCharacters(characters, most)));
}

bool TextBreaks::IsControlOrSeparator(char32_t character) {
    return character < U' ' || character == U'\u0085' || character == U'\u2028' || character == U'\u2029';
}

std::vector<TextBreaks::LineBreak> TextBreaks::Lines(std::u32string_view text) {
    std::vector<LineBreak> breaks;
    const bool found = EachBoundary(Shared<UBRK_LINE>(), text, [&](std::size_t at, int rule) {
        breaks.push_back({at, rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT});
    });
    if (!found) {
        breaks.clear();
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (text[at] == U'\n') breaks.push_back({at + 1, true});
        }
    }
    if (!text.empty() && (breaks.empty() || breaks.back().at != text.size())) breaks.push_back({text.size(), false});
    return breaks;
}

}  // namespace Yoln::Engine
