/*
 * Derives a row's rank from `crown` on each call, so it follows changes to that field.
 */
#include "net/account/RankingVO.h"

#include "core/config/LevelUpUtils.h"

namespace Yoln {

const DuanWei* RankingVO::duanWei() const {
    return LevelUpUtils::GetDuanweiForCrown(crown);
}

}  // namespace Yoln
