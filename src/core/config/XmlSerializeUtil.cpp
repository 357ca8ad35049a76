/*
 * Wraps pugixml for the schema-driven templates in the header. Parse loads the text and passes its
 * root element to a callback that fills the record, while Print creates the root, lets a callback
 * fill it and returns the indented text.
 */
#include "core/config/XmlSerializeUtil.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/Log.h"

namespace Yoln {

bool XmlSerializeUtil::Parse(std::string_view xmlText, std::string_view message,
                             const std::function<void(const pugi::xml_node&)>& decode) {
    try {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(xmlText.data(), xmlText.size());
        if (!parsed) throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
        if (!document.document_element()) throw std::runtime_error("there is no record");
        // Inside the try because Xml::Decode throws on a bad value or excessive nesting. The
        // caller then discards its partly filled record.
        decode(document.document_element());
        return true;
    } catch (const std::exception& failure) {
        Engine::Log::Error("Cannot read the XML of {}: {}", message, failure.what());
        return false;
    }
}

std::string XmlSerializeUtil::Print(std::string_view message, const std::function<void(pugi::xml_node&)>& encode) {
    pugi::xml_document document;
    // A table is named after its records' kind, which an element's name cannot hold.
    pugi::xml_node root = document.append_child(std::string(message.substr(0, message.find('<'))).c_str());
    // The root's name is not compared on reading, so shortening it loses nothing that Parse needs.
    encode(root);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace Yoln
