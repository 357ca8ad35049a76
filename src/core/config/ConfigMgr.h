#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/config/IConfigXMLConst.h"

namespace Yoln {

template <class T>
concept ConfigRow = std::derived_from<T, IConfigSerializable>;

/// Owns the configuration tables. The rows that it hands out stay valid for the whole run, unless their table is
/// loaded again. A table that is not loaded has no rows.
class ConfigMgr final : public MonoSingleton<ConfigMgr> {
public:
    /// Reads one table from the archive "Configs" and calls back with `index`. A table that cannot be read is logged,
    /// stays absent and is reported all the same. `table` must outlive the call back.
    void Load(const IIConfigXMLConst& table, std::function<void(int index)> loadComplete, int index);

    /// The file part of `Load`.
    void LoadPb(const IIConfigXMLConst& table, std::function<void(std::optional<ConfigList>)> loadComplete);

    /// Makes these rows the table of `T`.
    template <ConfigRow T>
    void Register(std::vector<T> rows) {
        dics[typeid(T)] = ToConfigList(std::move(rows));
    }

    bool IsLoaded(std::type_index type) const { return dics.contains(type); }

    /// The first row with exactly this id, or null.
    template <ConfigRow T>
    const T* Get(std::string_view id) const {
        return static_cast<const T*>(Get(typeid(T), id));
    }
    const IConfigSerializable* Get(std::type_index type, std::string_view id) const;

    /// The first row that `matches`, or null.
    template <ConfigRow T>
    const T* Find(std::predicate<const T&> auto matches) const {
        for (const auto& row : Rows(typeid(T))) {
            if (const auto& record = static_cast<const T&>(*row); matches(record)) return &record;
        }
        return nullptr;
    }

    /// Every row, in file order.
    template <ConfigRow T>
    std::vector<const T*> GetAll() const {
        std::vector<const T*> all;
        for (const auto& row : Rows(typeid(T))) all.push_back(static_cast<const T*>(row.get()));
        return all;
    }

    // The authoring tools' operations, which need the editor: reading a table's XML form fails, the others do nothing.
    [[noreturn]] static void LoadXML(const IIConfigXMLConst& table);
    static void SaveXml(const IIConfigXMLConst&) {}
    static void SaveExtractText() {}
    template <ConfigRow T>
    static std::string Convert(const IIConfigXMLConst&) {
        return {};
    }

private:
    const ConfigList& Rows(std::type_index type) const;

    std::unordered_map<std::type_index, ConfigList> dics;
};

}  // namespace Yoln
