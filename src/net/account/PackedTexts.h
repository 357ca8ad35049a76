#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/account/MallVO.h"

/// The texts into which the account server packs further values. A malformed member or entry is logged and left out.
namespace Yoln::PackedTexts {

struct DailyAmount {
    std::int64_t refreshStamp = 0;
    std::vector<std::string> claimed;
    int finished = 0;
};

/// An account's "other_info".
struct OtherInfo {
    std::optional<DailyAmount> daily;
    std::optional<bool> pass;
    std::optional<std::vector<std::int64_t>> loot;  ///< the day's stamp, experience and cash
    std::vector<std::string> bgList;
    std::string bg;
    std::optional<int> guide;
    std::optional<std::vector<std::int64_t>> days;  ///< the days played, and the last one's stamp
    std::optional<std::int64_t> vip;
};

/// A stamp or an amount: a whole number that JSON can carry exactly, so that sums of a few cannot overflow.
std::optional<std::int64_t> ParseAmount(std::string_view text);
/// "stamp,claimed|claimed,finished".
std::optional<DailyAmount> ParseDaily(std::string_view text);
std::optional<OtherInfo> ParseOtherInfo(std::string_view text);
/// The JSON object {item id: count}.
std::optional<std::vector<ItemVO>> ParseProps(std::string_view text);
/// Slots separated by ','.
std::vector<MallCardVO> ParseCardShop(std::string_view text);

void LogMalformed(std::string_view what, std::string_view text);

}  // namespace Yoln::PackedTexts
