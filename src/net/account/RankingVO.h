#pragma once

#include <string>

namespace Yoln {

struct DuanWei;

/// One row of a region's ranking.
struct RankingVO {
    int order = 0;  ///< the place, from 1
    std::string userId;
    std::string nick;
    std::string avatar;
    int crown = 0;
    int changes = 0;  ///< places gained since the previous ranking

    /// Null for an unranked player.
    const DuanWei* duanWei() const;
};

/// How far one region's ranking has been fetched.
struct RankingQueryCacheData {
    int lastQueryPage = 0;
    int maxQueryPage = 10;
    double lastQueryTime = 0;  ///< unscaled seconds
};

}  // namespace Yoln
