/*
 * Reads and writes message fields as XML elements, the counterpart of the wire functions and
 * driven by the same schemas. ForEachField parses the tag of each child element and passes it on,
 * and the Read overloads turn the element's text into a value or throw. Every Write ends in
 * AddField, which appends the element and lets a callback fill it with text or with nested fields.
 */
#include <fmt/format.h>

#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>

#include "core/config/ProtoSchema.h"

namespace Yoln::Xml {
namespace {

constexpr const char* kField = "field";
constexpr const char* kTag = "tag";

int DepthOf(pugi::xml_node node) {
    int depth = 0;
    // The document node counts as a parent, so the root record has depth 1 and its nested records
    // depth 2.
    for (; node.parent(); node = node.parent()) ++depth;
    return depth;
}

template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops quietly at the first character it cannot use, so the end is compared too:
    // "12a" is rejected, not read as 12. Leading spaces, a plus sign and numbers out of range also
    // fail.
    if (text.empty() || failure != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("\"{}\" is no number of its kind", text));
    }
    return number;
}

void AddText(pugi::xml_node& message, std::uint32_t tag, const std::string& text) {
    AddField(message, tag, [&text](pugi::xml_node& field) { field.text().set(text.c_str()); });
}

}  // namespace

void ForEachField(const pugi::xml_node& message,
                  const std::function<void(std::uint32_t, const pugi::xml_node&)>& visit) {
    if (DepthOf(message) > Proto::kMaxDepth) throw std::runtime_error("records are nested too deeply");
    for (const pugi::xml_node& field : message.children(kField)) {
        // A missing tag attribute reads as empty text, which ParseNumber rejects.
        visit(ParseNumber<std::uint32_t>(field.attribute(kTag).value()), field);
    }
}

void AddField(pugi::xml_node& message, std::uint32_t tag, const std::function<void(pugi::xml_node&)>& fill) {
    pugi::xml_node field = message.append_child(kField);
    field.append_attribute(kTag).set_value(tag);
    fill(field);
}

void Read(const pugi::xml_node& field, std::string& into) {
    // An element without text gives an empty string, whereas the number and bool readers throw on
    // it.
    into = field.text().get();
}

void Read(const pugi::xml_node& field, std::int32_t& into) {
    into = ParseNumber<std::int32_t>(field.text().get());
}

void Read(const pugi::xml_node& field, bool& into) {
    const std::string_view text = field.text().get();
    if (text != "true" && text != "false") throw std::runtime_error(fmt::format("\"{}\" is no truth value", text));
    into = text == "true";
}

void Read(const pugi::xml_node& field, float& into) {
    into = ParseNumber<float>(field.text().get());
}

void Write(pugi::xml_node& message, std::uint32_t tag, const std::string& value) {
    AddText(message, tag, value);
}

void Write(pugi::xml_node& message, std::uint32_t tag, std::int32_t value) {
    AddText(message, tag, std::to_string(value));
}

void Write(pugi::xml_node& message, std::uint32_t tag, bool value) {
    AddText(message, tag, value ? "true" : "false");
}

void Write(pugi::xml_node& message, std::uint32_t tag, float value) {
    // The default format is the shortest text that parses back to the same float, so 0.1f is
    // written as 0.1.
    AddText(message, tag, fmt::format("{}", value));
}

}  // namespace Yoln::Xml
