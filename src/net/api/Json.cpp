#include "net/api/Json.h"

#include <nlohmann/json.hpp>

namespace Yoln {

namespace {

constexpr std::size_t kMostDepth = 32;
constexpr int kMostMembers = 1024;

/// Copying and writing a tree recurse, and each member of an ordered object is found by a linear search: so a hostile
/// shape has to be refused before the tree is built.
bool HasModestShape(std::string_view text) {
    std::vector<int> members;  // of each open container
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            members.push_back(0);
            if (members.size() > kMostDepth) return false;
        } else if (!members.empty()) {
            if (c == ':' && ++members.back() > kMostMembers) return false;
            if (c == '}' || c == ']') members.pop_back();
        }
    }
    return true;
}

}  // namespace

Json ParseJson(std::string_view text) {
    if (!HasModestShape(text)) return nullptr;
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return nullptr;
    return json;
}

std::string WriteJson(const Json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json& Member(const Json& json, std::string_view key) {
    static const Json kAbsent;
    const auto found = json.find(std::string(key));
    return found == json.end() ? kAbsent : *found;
}

std::string TextForm(const Json& json) {
    if (json.is_null()) return {};
    return json.is_string() ? json.get<std::string>() : WriteJson(json);
}

}  // namespace Yoln
