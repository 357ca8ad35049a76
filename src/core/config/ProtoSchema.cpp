/*
 * Translates between Protocol Buffers bytes and single member values, using protozero.
 * ForEachField walks one message and hands each field to a visitor, which Decode uses to find the
 * schema entry for the tag; that entry calls the Read overload for its member. A nested message
 * comes back to ForEachField one level deeper. Writing goes the other way, with each Write
 * appending one tagged field to the output string.
 */
#include "core/config/ProtoSchema.h"

#include <fmt/format.h>
#include <bit>
#include <protozero/pbf_reader.hpp>
#include <protozero/pbf_writer.hpp>
#include <stdexcept>

namespace Yoln::Proto {
namespace {

const ProtoValue& Expect(const ProtoValue& value, ProtoValue::Kind kind) {
    if (value.kind != kind) throw std::runtime_error(fmt::format("field {} has the wrong wire type", value.tag));
    return value;
}

}  // namespace

void ForEachField(std::string_view message, int depth, const std::function<void(const ProtoValue&)>& visit) {
    // The outermost message has depth 0, so 32 still passes and 33 throws.
    if (depth > kMaxDepth) throw std::runtime_error("messages are nested too deeply");

    protozero::pbf_reader reader(message.data(), message.size());
    while (reader.next()) {
        ProtoValue value{.tag = reader.tag(), .depth = depth};
        switch (reader.wire_type()) {
            case protozero::pbf_wire_type::varint:
                value.kind = ProtoValue::Kind::Varint;
                value.number = reader.get_uint64();
                break;
            case protozero::pbf_wire_type::fixed32:
                value.kind = ProtoValue::Kind::Fixed32;
                value.number = reader.get_fixed32();
                break;
            case protozero::pbf_wire_type::length_delimited: {
                const protozero::data_view view = reader.get_view();
                value.kind = ProtoValue::Kind::Bytes;
                value.bytes = {view.data(), view.size()};
                // A view, not a copy, so the message must outlive the visit.
                break;
            }
            // The kind stays Other. The visitor still sees the field, so a listed tag with this
            // wire type throws in Expect while an unlisted one is ignored.
            default: reader.skip();
        }
        visit(value);
    }
}

std::string_view BytesOf(const ProtoValue& value) {
    return Expect(value, ProtoValue::Kind::Bytes).bytes;
}

void Read(const ProtoValue& value, std::string& into) {
    into = BytesOf(value);
}

void Read(const ProtoValue& value, std::int32_t& into) {
    // A negative number travels sign-extended to 64 bits. The cast keeps the low 32, so
    // 0xFFFFFFFFFFFFFFFF becomes -1.
    into = static_cast<std::int32_t>(Expect(value, ProtoValue::Kind::Varint).number);
}

void Read(const ProtoValue& value, bool& into) {
    into = Expect(value, ProtoValue::Kind::Varint).number != 0;
}

void Read(const ProtoValue& value, float& into) {
    into = std::bit_cast<float>(static_cast<std::uint32_t>(Expect(value, ProtoValue::Kind::Fixed32).number));
}

// Empty text is written too, as a tag with length zero; the numeric overloads likewise write zero
// and false.
void Write(std::string& out, std::uint32_t tag, const std::string& value) {
    protozero::pbf_writer(out).add_string(tag, value);
}

void Write(std::string& out, std::uint32_t tag, std::int32_t value) {
    protozero::pbf_writer(out).add_int32(tag, value);
}

void Write(std::string& out, std::uint32_t tag, bool value) {
    protozero::pbf_writer(out).add_bool(tag, value);
}

void Write(std::string& out, std::uint32_t tag, float value) {
    protozero::pbf_writer(out).add_float(tag, value);
}

}  // namespace Yoln::Proto
