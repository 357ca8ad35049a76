#include "core/config/ConfigMgr.h"

#include <algorithm>

namespace Yoln {

const IConfigSerializable* ConfigMgr::Get(std::type_index type, std::string_view id) const {
    const ConfigList& rows = Rows(type);
    const auto row = std::ranges::find(rows, id, &IConfigSerializable::Id);
    return row == rows.end() ? nullptr : row->get();
}

const ConfigList& ConfigMgr::Rows(std::type_index type) const {
    static const ConfigList kNoRows;
    const auto table = dics.find(type);
    return table == dics.end() ? kNoRows : table->second;
}

}  // namespace Yoln
