#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/ProtoSchema.h"

namespace Yoln {

/// The authoring form of tables and records in XML, read and written by the schema of their wire form: a record is an
/// element named after it, whose `field` elements carry their tags (`<field tag="1">h1</field>`); a list repeats its
/// element, and a nested record holds `field` elements of its own. The client itself reads only the wire form.
///
/// A failure to read is logged with the record's name and answers nothing.
class XmlSerializeUtil {
public:
    template <ProtoMessage T>
    static std::optional<T> Deserialize(std::string_view xmlText) {
        T value;
        const bool read = Parse(xmlText, Proto::SchemaOf<T>().name,
                                [&value](const pugi::xml_node& root) { Xml::Decode(root, value); });
        return read ? std::optional<T>(std::move(value)) : std::nullopt;
    }

    template <ProtoMessage T>
    static std::optional<T> Deserialize(std::istream& stream) {
        return Deserialize<T>(std::string(std::istreambuf_iterator<char>(stream), {}));
    }

    template <ProtoMessage T>
    static std::string Serializer(const T& value) {
        return Print(Proto::SchemaOf<T>().name, [&value](pugi::xml_node& root) { Xml::Encode(value, root); });
    }

private:
    static bool Parse(std::string_view xmlText, std::string_view message,
                      const std::function<void(const pugi::xml_node&)>& decode);
    static std::string Print(std::string_view message, const std::function<void(pugi::xml_node&)>& encode);
};

}  // namespace Yoln
