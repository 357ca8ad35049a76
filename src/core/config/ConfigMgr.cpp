/*
 * Keeps each table's decoded rows in dics under their record type and looks records up by id. Load
 * passes through LoadPb, which fetches the file, decodes it and calls back with the rows, or with
 * nullopt when there is no file.
 */
#include "core/config/ConfigMgr.h"

#include <algorithm>
#include <stdexcept>

#include "core/resources/ResourceMgr.h"
#include "engine/assets/Assets.h"

namespace Yoln {

void ConfigMgr::Load(const IIConfigXMLConst& table, std::function<void(int)> loadComplete, int index) {
    LoadPb(table, [this, &table, index, complete = std::move(loadComplete)](std::optional<ConfigList> rows) {
        // A failed read leaves dics untouched, so rows from an earlier load of the table stay.
        if (rows) {
            dics[table.GetConfigType()] = std::move(*rows);
        } else {
            Log::Error("Cannot read the table \"{}\"", table.AssetName());
        }
        // Runs after the rows are stored, so the callback can already query them.
        if (complete) complete(index);
    });
}

void ConfigMgr::LoadPb(const IIConfigXMLConst& table, std::function<void(std::optional<ConfigList>)> loadComplete) {
    const auto decode = [&table, complete = std::move(loadComplete)](const std::shared_ptr<TextAsset>& file) {
        complete(file ? table.DataList(file->bytes) : std::nullopt);
    };
    ResourceMgr::Instance().Load<TextAsset>("Configs", table.AssetName(), Bind(decode));
}

const IConfigSerializable* ConfigMgr::Get(std::type_index type, std::string_view id) const {
    const ConfigList& rows = Rows(type);
    // The first row with the id wins.
    const auto row = std::ranges::find(rows, id, &IConfigSerializable::Id);
    return row == rows.end() ? nullptr : row->get();
}

void ConfigMgr::LoadXML(const IIConfigXMLConst&) {
    throw std::logic_error("canot call without editor");
}

const ConfigList& ConfigMgr::Rows(std::type_index type) const {
    // Static because the function returns a reference; an unknown type thus reads as an empty
    // table, and Get returns null.
    static const ConfigList kNoRows;
    const auto table = dics.find(type);
    return table == dics.end() ? kNoRows : table->second;
}

}  // namespace Yoln
