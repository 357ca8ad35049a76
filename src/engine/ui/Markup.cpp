/*
 * Turns text with color and size tags into characters that each carry a style. Parse walks the
 * code points and offers what follows each '<' to OpenTags, which keeps a stack of values for each
 * kind of tag; the tops of the stacks style the next character. What OpenTags turns down stays in
 * the text. Escape and Parse share kLiteralBracket, which Parse turns back into '<' whether tags
 * are on or not.
 */
#include "engine/ui/Markup.h"

#include <charconv>

#include "engine/Utf8.h"

namespace Yoln::Engine {
namespace {

/// A code point that Unicode sets aside for a program's internal use.
constexpr char32_t kLiteralBracket = U'\uFDD0';
// Counts the closing bracket, so at most 23 characters fit between the two. It also bounds the
// search that each '<' starts.
constexpr std::size_t kLongestTag = 24;
constexpr float kLargestSize = 400;

/// The value in `name=value`, without its quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view nameAndSign) {
    if (!tag.starts_with(nameAndSign)) return std::nullopt;
    const std::string_view value = tag.substr(nameAndSign.size());
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '\'' || value[0] == '"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseSize(std::string_view text) {
    float size = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), size);
    // Trailing characters, as in 12px, make the tag invalid. The comparison is negated so that
    // NaN, which from_chars accepts, fails too.
    if (error != std::errc{} || end != text.end() || !(size >= 1)) return std::nullopt;
    return std::min(size, kLargestSize);
}

template <class T>
bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

template <class T>
std::optional<T> Top(const std::vector<T>& stack) {
    return stack.empty() ? std::nullopt : std::optional(stack.back());
}

// Each kind has its own stack, so tags of different kinds may overlap instead of nesting. A
// closing tag with nothing open is refused and shows up as text.
struct OpenTags {
    /// False for anything that is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (const auto color = ValueOf(tag, "color=")) return Push(colors, Color::Parse(*color));
        if (const auto size = ValueOf(tag, "size=")) return Push(sizes, ParseSize(*size));
        return false;
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
};

}  // namespace

StyledText Markup::Parse(std::string_view text, bool tags) {
    const std::u32string source = Utf8::Decode(text);
    StyledText styled;
    OpenTags open;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (tags && source[i] == U'<') {
            const auto rest = std::u32string_view(source).substr(i + 1, kLongestTag);
            const auto length = rest.find(U'>');
            if (length != rest.npos && open.Apply(Utf8::Encode(rest.substr(0, length)))) {
                // This lands on the '>', and the loop's own step moves past it: for size=20 in
                // brackets at index 0, the length is 7, i becomes 8 and reading goes on at 9.
                i += length + 1;
                continue;
            }
        }
        styled.characters += source[i] == kLiteralBracket ? U'<' : source[i];
        styled.styles.push_back({Top(open.colors), Top(open.sizes)});
    }
    return styled;
}

std::string Markup::Escape(std::string_view plain) {
    std::u32string characters = Utf8::Decode(plain);
    std::ranges::replace(characters, U'<', kLiteralBracket);
    return Utf8::Encode(characters);
}

}  // namespace Yoln::Engine
