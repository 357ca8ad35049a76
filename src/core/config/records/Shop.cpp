#include "core/config/records/Shop.h"

#include "core/localize/i18n.h"
#include "core/util/Strings.h"

namespace Yoln {

ProtoSchema<Shop> Shop::Schema() {
    return {"Shop", {{1, &Shop::id}, {2, &Shop::value}, {3, &Shop::reward}, {4, &Shop::cost}}};
}

std::string Shop::Name() const {
    return i18n::_("Shop_cn_" + id);
}

std::optional<std::string> Shop::GetValue(int index) const {
    return Piece(value, '/', index);
}

}  // namespace Yoln
