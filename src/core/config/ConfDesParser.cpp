/*
 * Replaces a description's placeholders with pieces cut from a record's value text. Parse collects
 * the placeholders from the original description, then passes the partly filled text through
 * ConfUniversalParse once for each. That step strips the mark, lets Select follow the remaining
 * selectors, and substitutes the result.
 */
#include "core/config/ConfDesParser.h"

#include <fmt/format.h>
#include <optional>
#include <vector>

#include "core/util/Strings.h"
#include "engine/Log.h"

namespace Yoln {
namespace {

/// The inner texts of the placeholders of `mark`, in order.
std::vector<std::string_view> Placeholders(std::string_view text, std::string_view mark) {
    const std::string opening = fmt::format("{{@{}", mark);
    std::vector<std::string_view> found;
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at + 1)) {
        const auto end = text.find('}', at);
        // Kept only if it closes before the next one opens: in "{@A:0 and {@A:1}" just "@A:1" is
        // found. The inner text keeps its '@' but not the braces.
        if (end != text.npos && text.find("{@", at + 1) > end) found.push_back(text.substr(at + 1, end - at - 1));
    }
    return found;
}

std::optional<int> DigitAt(std::string_view text, std::size_t at) {
    if (at >= text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
    return text[at] - '0';
}

std::optional<std::string> Select(std::string_view value, std::string_view selectors, int star) {
    // Digits sit at offsets 1, 3 and 5, behind their separators. Only the separator at offset 4 is
    // read; the first two splits use ':' and ',' whatever is written.
    const auto part = DigitAt(selectors, 1);
    if (!part) return std::nullopt;

    auto selection = Piece(value, ':', *part);
    if (const auto item = DigitAt(selectors, 3); item && selection) selection = Piece(*selection, ',', *item);
    // Variants are split after the item is chosen, so each item may have its own: "5@6,7@8" with
    // ":0,1" gives "7@8", and star 0 then gives "7".
    if (selection && selection->find('@') != std::string::npos) selection = Piece(*selection, '@', star);
    if (const auto piece = DigitAt(selectors, 5); piece && selection)
        selection = Piece(*selection, selectors[4], *piece);
    if (!selection || selection->empty()) return std::nullopt;

    if (selection->front() == '-' || selection->front() == '+') selection->erase(0, 1);
    return selection;
}

}  // namespace

std::string ConfDesParser::Parse(std::string_view desStr, std::string_view mark, std::string_view oriValueInConf,
                                 int star) {
    std::string filled(desStr);
    // A placeholder that occurs twice is filled in both places by the first pass; the second then
    // finds nothing to replace.
    for (const auto inner : Placeholders(desStr, mark))
        filled = ConfUniversalParse(filled, mark, oriValueInConf, inner, star);
    return filled;
}

std::string ConfDesParser::ConfUniversalParse(std::string_view desStr, std::string_view mark,
                                              std::string_view oriValueInConf, std::string_view desConf, int star) {
    // Skips '@' and the mark: "@Number1:1,2" leaves ":1,2". The min keeps substr from throwing
    // when the text is shorter than that.
    const auto selectors = desConf.substr(std::min(mark.size() + 1, desConf.size()));
    const auto selection = Select(oriValueInConf, selectors, star);
    if (!selection) {
        Engine::Log::Error("{}\n{{{}}} selects nothing from \"{}\" at star {}", desStr, desConf, oriValueInConf, star);
        return std::string(desStr);
    }
    return ReplaceAll(desStr, fmt::format("{{{}}}", desConf), *selection);
}

}  // namespace Yoln
