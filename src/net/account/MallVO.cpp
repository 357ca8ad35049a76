/*
 * Converts a shop card to and from its colon-separated text of five fields, in the same order both
 * ways.
 */
#include "net/account/MallVO.h"

#include <fmt/core.h>

#include "core/util/Strings.h"

namespace Yoln {

bool MallCardVO::ParseFromString(std::string_view str) {
    const auto parts = Split(str, ':');
    if (parts.size() < 5) return false;
    const auto fragments = ParseInt(parts[2]);
    const auto gold = ParseInt(parts[3]);
    const auto state = ParseInt(parts[4]);
    // Nothing is assigned until all three numbers have been read, so a refused text leaves the
    // card unchanged.
    if (!fragments || !gold || !state) return false;
    pos = parts[0];
    id = parts[1];
    num = *fragments;
    price = *gold;
    status = *state;
    return true;
}

std::string MallCardVO::ToString() const {
    return fmt::format("{0}:{1}:{2}:{3}:{4}", pos, id, num, price, status);
}

}  // namespace Yoln
