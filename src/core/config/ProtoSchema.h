#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace Yoln {

/// One field of a Protocol Buffers message as it lies on the wire.
struct ProtoValue {
    enum class Kind { Varint, Fixed32, Bytes, Other };

    std::uint32_t tag = 0;
    Kind kind = Kind::Other;
    std::uint64_t number = 0;  ///< a varint, or the bits of a fixed 32-bit value
    std::string_view bytes;    ///< points into the message
    int depth = 0;             ///< how many messages enclose this one's
};

/// Ties a tag to a member of `T`: text, a 32-bit integer, a bool, a float, another message, or a list of texts or
/// messages.
template <class T>
struct ProtoField {
    template <class Member, class Owner>
    ProtoField(std::uint32_t tag, Member Owner::*member);

    std::uint32_t tag;
    std::function<void(T&, const ProtoValue&)> read;
    std::function<void(const T&, std::string&)> write;
    std::function<void(T&, const pugi::xml_node&)> readXml;
    std::function<void(const T&, pugi::xml_node&)> writeXml;
};

/// The wire form of `T`, declared once for reading and writing. Every field is optional: an absent one keeps the value
/// that the constructor gave it, and tags that are not listed are skipped.
///
///     ProtoSchema<AtlasMap> AtlasMap::Schema() {
///         return {"AtlasMap", {{1, &AtlasMap::Atlas}, {2, &AtlasMap::Sprites}}};
///     }
template <class T>
struct ProtoSchema {
    std::string name;
    std::vector<ProtoField<T>> fields;
};

template <class T>
concept ProtoMessage = requires {
    T::Schema();
};

/// The steps behind a schema. Readers throw when the bytes are malformed or of the wrong wire type.
namespace Proto {

/// Records can hold their own kind, so a file could otherwise exhaust the stack.
constexpr int kMaxDepth = 32;

void ForEachField(std::string_view message, int depth, const std::function<void(const ProtoValue&)>& visit);
std::string_view BytesOf(const ProtoValue& value);

void Read(const ProtoValue& value, std::string& into);
void Read(const ProtoValue& value, std::int32_t& into);
void Read(const ProtoValue& value, bool& into);
void Read(const ProtoValue& value, float& into);

void Write(std::string& out, std::uint32_t tag, const std::string& value);
void Write(std::string& out, std::uint32_t tag, std::int32_t value);
void Write(std::string& out, std::uint32_t tag, bool value);
void Write(std::string& out, std::uint32_t tag, float value);

template <ProtoMessage T>
const ProtoSchema<T>& SchemaOf() {
    static const ProtoSchema<T> schema = T::Schema();
    return schema;
}

template <ProtoMessage T>
void Decode(std::string_view message, T& into, int depth = 0) {
    ForEachField(message, depth, [&into](const ProtoValue& value) {
        for (const ProtoField<T>& field : SchemaOf<T>().fields) {
            if (field.tag == value.tag) return field.read(into, value);
        }
    });
}

template <ProtoMessage T>
std::string Encode(const T& message) {
    std::string out;
    for (const ProtoField<T>& field : SchemaOf<T>().fields) field.write(message, out);
    return out;
}

template <ProtoMessage T>
void Read(const ProtoValue& value, T& into) {
    Decode(BytesOf(value), into, value.depth + 1);
}

template <class T>
void Read(const ProtoValue& value, std::vector<T>& into) {
    Read(value, into.emplace_back());
}

template <ProtoMessage T>
void Write(std::string& out, std::uint32_t tag, const T& value) {
    Write(out, tag, Encode(value));
}

template <class T>
void Write(std::string& out, std::uint32_t tag, const std::vector<T>& values) {
    for (const T& value : values) Write(out, tag, value);
}

}  // namespace Proto

/// The same fields in the tables' authoring form: each a `field` element that carries its tag, holding a value as text
/// or a nested record's fields. Readers throw when an element cannot be read.
namespace Xml {

void ForEachField(const pugi::xml_node& message,
                  const std::function<void(std::uint32_t, const pugi::xml_node&)>& visit);
void AddField(pugi::xml_node& message, std::uint32_t tag, const std::function<void(pugi::xml_node&)>& fill);

void Read(const pugi::xml_node& field, std::string& into);
void Read(const pugi::xml_node& field, std::int32_t& into);
void Read(const pugi::xml_node& field, bool& into);
void Read(const pugi::xml_node& field, float& into);

void Write(pugi::xml_node& message, std::uint32_t tag, const std::string& value);
void Write(pugi::xml_node& message, std::uint32_t tag, std::int32_t value);
void Write(pugi::xml_node& message, std::uint32_t tag, bool value);
void Write(pugi::xml_node& message, std::uint32_t tag, float value);

template <ProtoMessage T>
void Decode(const pugi::xml_node& message, T& into) {
    ForEachField(message, [&into](std::uint32_t tag, const pugi::xml_node& field) {
        for (const ProtoField<T>& known : Proto::SchemaOf<T>().fields) {
            if (known.tag == tag) return known.readXml(into, field);
        }
    });
}

template <ProtoMessage T>
void Encode(const T& value, pugi::xml_node& message) {
    for (const ProtoField<T>& field : Proto::SchemaOf<T>().fields) field.writeXml(value, message);
}

template <ProtoMessage T>
void Read(const pugi::xml_node& field, T& into) {
    Decode(field, into);
}

template <class T>
void Read(const pugi::xml_node& field, std::vector<T>& into) {
    Read(field, into.emplace_back());
}

template <ProtoMessage T>
void Write(pugi::xml_node& message, std::uint32_t tag, const T& value) {
    AddField(message, tag, [&value](pugi::xml_node& field) { Encode(value, field); });
}

template <class T>
void Write(pugi::xml_node& message, std::uint32_t tag, const std::vector<T>& values) {
    for (const T& value : values) Write(message, tag, value);
}

}  // namespace Xml

template <class T>
template <class Member, class Owner>
ProtoField<T>::ProtoField(std::uint32_t tag, Member Owner::*member)
    : tag(tag),
      read([member](T& record, const ProtoValue& value) { Proto::Read(value, record.*member); }),
      write([tag, member](const T& record, std::string& out) { Proto::Write(out, tag, record.*member); }),
      readXml([member](T& record, const pugi::xml_node& field) { Xml::Read(field, record.*member); }),
      writeXml([tag, member](const T& record, pugi::xml_node& message) { Xml::Write(message, tag, record.*member); }) {}

}  // namespace Yoln
