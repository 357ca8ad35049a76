#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Yoln {

namespace Engine {
class Node;
}

enum class ELanguage { CN = 1, TW = 2, None = 5000 };

/// Display texts by key, in the current language. A lookup never fails.
namespace i18n {

using Parameters = std::vector<std::pair<std::string, std::string>>;

inline constexpr std::string_view Prefix;

/// The key itself when there is no such text.
std::string _(std::string_view key);
/// While there is no table, this also starts loading it.
std::string _(std::string_view key, std::string_view fallBack);
/// Each "{name}" in the result is replaced by that parameter's value.
std::string _(std::string_view key, std::string_view fallBack, const Parameters& parameters);
std::optional<std::string> _NB(std::string_view key);

ELanguage Language();
/// Loads that language's table; when it arrives, every `UIText` is refreshed and `LanguageChanged` is dispatched.
void SetLanguage(ELanguage language);
/// Whether a table has arrived.
bool IsLoaded();
/// Loads the current language's table. A malformed one is logged, and the previous table stays.
void LoadContent();
void Reset();
std::vector<std::string> AllLanguageNames();

/// Shows the text of `key` on the node's `Text`, with `value` in place of "{0}".
void UpdateText(Engine::Node& textObj, std::string_view key, std::string_view value);
/// Turns the written escapes \n and \r into line breaks, and back.
std::string RN2NewLine(std::string_view text);
std::string NewLine2RN(std::string_view text);

}  // namespace i18n
}  // namespace Yoln
