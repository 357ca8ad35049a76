/*
 * Fills a description's placeholders and splits the packed effect text into type, name and
 * placement.
 */
#include "core/config/ValueTexts.h"

#include <utility>

#include "core/config/ConfDesParser.h"
#include "core/util/Strings.h"

namespace Yoln {

std::string ValueTexts::FormatDesc(std::string desStr, int star) const {
    const std::pair<const char*, const std::string&> marks[] = {
        {"Number1", Number1}, {"Number2", Number2},     {"Pro", Pro},          {"Cd", Cd},
        {"Max", Max},         {"Threshold", Threshold}, {"Duration", Duration}};
    // Each pass works on the text left by the one before, so all marks end up replaced in one
    // string.
    for (const auto& [mark, value] : marks) desStr = ConfDesParser::Parse(desStr, mark, value, star);
    return desStr;
}

int VfxText::VfxType() const {
    // Empty text or a type that is no number gives 0.
    return ParseInt(Piece(Vfx, ':', 0).value_or("")).value_or(0);
}

// Cuts at the colon, then drops the placement: "2:fire@3" becomes "fire@3", then "fire".
std::string VfxText::VfxName() const {
    return Piece(Piece(Vfx, ':', 1).value_or(""), '@', 0).value_or("");
}

std::string VfxText::VfxObj() const {
    return Piece(Vfx, '@', 1).value_or("");
}

}  // namespace Yoln
