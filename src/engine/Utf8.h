#pragma once

#include <limits>
#include <string>
#include <string_view>

/// Texts are UTF-8; these count in characters. A sequence of bytes that is not valid reads as U+FFFD, and a number
/// that is no character (a surrogate, or one beyond Unicode) is written as U+FFFD.
namespace Yoln::Engine::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
int Length(std::string_view text);
/// Whether every byte belongs to a well-formed character.
bool IsValid(std::string_view text);
/// Up to `count` characters from the one at `first`; both are clamped to the text.
std::string Substring(std::string_view text, int first, int count = std::numeric_limits<int>::max());

}  // namespace Yoln::Engine::Utf8
