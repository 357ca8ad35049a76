#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Yoln {

using Json = nlohmann::ordered_json;

/// Null for a text that is not JSON, or whose depth or width is beyond anything that the servers send.
Json ParseJson(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& json);

/// Null when `json` is no object or lacks the member.
const Json& Member(const Json& json, std::string_view key);
/// A string as it stands, null as the empty text, anything else as its JSON text.
std::string TextForm(const Json& json);

}  // namespace Yoln
