/*
 * Splits, replaces, compares and parses text passed as string views. The public parsers share one
 * template, and `Piece` picks from the result of `Split`.
 */
#include "core/util/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Yoln {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // `from_chars` refuses a leading '+', so it is dropped here. "+-5" keeps its sign and is
    // therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, which refuses "12a". `isfinite` refuses "inf" and "nan",
    // which `from_chars` accepts for a float.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The parameters are unsigned because `tolower` is undefined for negative values other than EOF.
bool SameLetter(unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // What follows the last separator is a piece even when empty: "a|" gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::optional<std::string> Piece(std::string_view text, char separator, int index) {
    auto pieces = Split(text, separator);
    if (index < 0 || index >= std::ssize(pieces)) return std::nullopt;
    return std::move(pieces[index]);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // The search goes on behind each match, so text that was put in is not searched again. An
    // empty `from` would match at 0 forever and ends the loop at once.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, SameLetter);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // An empty part needs its own test, since its match is an empty range, just like a failed
    // search.
    return part.empty() || !std::ranges::search(text, part, SameLetter).empty();
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace Yoln
