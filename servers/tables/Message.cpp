/*
 * Decodes one level of a message into fields sorted by tag; nested messages stay bytes until they
 * are asked for.
 */
#include "servers/tables/Message.h"

#include <protozero/pbf_reader.hpp>

namespace Yoln::Servers {

Message::Message(std::string_view bytes) {
    protozero::pbf_reader reader(bytes.data(), bytes.size());
    while (reader.next()) {
        const int tag = static_cast<int>(reader.tag());
        switch (reader.wire_type()) {
            case protozero::pbf_wire_type::varint: _fields.emplace(tag, reader.get_int32()); break;
            case protozero::pbf_wire_type::fixed32: _fields.emplace(tag, reader.get_float()); break;
            // Strings and nested messages look alike on the wire, so both are kept as bytes.
            case protozero::pbf_wire_type::length_delimited: _fields.emplace(tag, reader.get_string()); break;
            default: reader.skip();
        }
    }
}

std::vector<Message> Message::Children(int tag) const {
    std::vector<Message> children;
    // Equal tags keep their order of insertion, so the children come out in wire order.
    for (auto [field, end] = _fields.equal_range(tag); field != end; ++field) {
        children.emplace_back(std::get<std::string>(field->second));
    }
    return children;
}

}  // namespace Yoln::Servers
