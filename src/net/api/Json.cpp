/*
 * Parses, writes and looks into JSON without throwing on bad input: unreadable text becomes null,
 * and so does a missing member.
 */
#include "net/api/Json.h"

#include <nlohmann/json.hpp>

#include "engine/JsonShape.h"

namespace Yoln {

namespace {

constexpr std::size_t kMostDepth = 32;
constexpr int kMostMembers = 1024;

}  // namespace

Json ParseJson(std::string_view text) {
    // Depth and width are checked on the raw text, before the parser builds anything from it.
    if (!Engine::HasModestShape(text, kMostDepth, kMostMembers)) return nullptr;
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return nullptr;
    return json;
}

std::string WriteJson(const Json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json& Member(const Json& json, std::string_view key) {
    // Static, so that the returned reference stays valid. A found member refers into `json`
    // instead and lives no longer than it.
    static const Json kAbsent;
    const auto found = json.find(std::string(key));
    return found == json.end() ? kAbsent : *found;
}

std::string TextForm(const Json& json) {
    if (json.is_null()) return {};
    return json.is_string() ? json.get<std::string>() : WriteJson(json);
}

}  // namespace Yoln
