#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Yoln {

/// The pieces between the separators, empty ones included. Empty text has no pieces.
std::vector<std::string> Split(std::string_view text, char separator);

/// One of the pieces of `Split`; nothing when there is no such piece.
std::optional<std::string> Piece(std::string_view text, char separator, int index);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Ignores the case of ASCII letters only.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Ignores the case of ASCII letters only.
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// A decimal number, with any sign and surrounding blanks. Nothing for other text, or a number that does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace Yoln
