#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

template <class T>
template <class Member, class Owner>
ProtoField<T>::ProtoField(std::uint32_t tag, Member Owner::*member)
    : tag(tag),
      read([member](T& record, const ProtoValue& value) { Proto::Read(value, record.*member); }),
      write([tag, member](const T& record, std::string& out) { Proto::Write(out, tag, record.*member); }) {}

}  // namespace Yoln
