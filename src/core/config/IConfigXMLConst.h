#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/config/IConfigSerializable.h"
#include "core/config/ProtoBufUtil.h"

namespace Yoln {

using ConfigList = std::vector<std::unique_ptr<const IConfigSerializable>>;

template <class T>
ConfigList ToConfigList(std::vector<T> records) {
    ConfigList list;
    for (T& record : records) list.push_back(std::make_unique<T>(std::move(record)));
    return list;
}

/// Names the file that a table was authored in, such as "hero.xml".
struct XMLFileNameAttribute {
    std::string fileName;
};

/// Says where one table is stored and how to decode it.
class IIConfigXMLConst {
public:
    IIConfigXMLConst(std::string className, XMLFileNameAttribute file)
        : _className(std::move(className)), _file(std::move(file)) {}
    virtual ~IIConfigXMLConst() = default;

    virtual std::type_index GetConfigType() const = 0;
    /// The file's form: `PBConfigList` of the records.
    virtual std::type_index GetPbListType() const = 0;

    /// The records that a table file holds, in file order; nothing when it cannot be decoded.
    virtual std::optional<ConfigList> DataList(std::string_view bytes) const = 0;

    /// Gathers the table's texts for translation: a step of the authoring tools, which does nothing here.
    virtual void ExtractText() {}

    const std::string& ClassName() const { return _className; }
    const std::string& GetCustomXmlFileName() const { return CurrentFileName; }

    /// The table's name in the archive "Configs": its file name up to the first '.'.
    std::string AssetName() const {
        const std::string& file = GetCustomXmlFileName().empty() ? _file.fileName : GetCustomXmlFileName();
        return file.substr(0, file.find('.'));
    }

    std::string CurrentFileName;  ///< when set, read in place of the table's usual file

private:
    std::string _className;
    XMLFileNameAttribute _file;
};

/// The table of the records `T`.
template <class T>
class IConfigXMLConst : public IIConfigXMLConst {
public:
    using IIConfigXMLConst::IIConfigXMLConst;

    std::type_index GetConfigType() const override { return typeid(T); }
    std::type_index GetPbListType() const override { return typeid(PBConfigList<T>); }

    std::optional<ConfigList> DataList(std::string_view bytes) const override {
        auto file = ProtoBufUtil::Deserialize<PBConfigList<T>>(bytes);
        if (!file) return std::nullopt;
        return ToConfigList(std::move(file->dataList));
    }
};

}  // namespace Yoln
