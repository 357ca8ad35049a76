#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Yoln {

std::string ToBase64(std::string_view bytes);
/// Nothing for text that is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Yoln
