/*
 * Looks up an item's config row by its `Id`.
 */
#include "net/account/ItemVO.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Item.h"

namespace Yoln {

const Item* ItemVO::conf() const {
    return ConfigMgr::Instance().Get<Item>(Id);
}

}  // namespace Yoln
