#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Where a text may be split. A character here is what a reader takes for one: a flag, a family of emoji joined by
/// zero-width joiners, an emoji with its skin tone, a keycap, a letter with its marks. Splitting one leaves a wrong
/// sign or a stray half behind, so caret moves, deletions and every cut to a length go from one such place to the
/// next. Places count code points, as `Utf8::Decode` gives them. Any text is taken, and nothing here throws.
namespace Yoln::Engine::TextBreaks {

/// Every place between two characters, in order, with 0 and the end of the text.
std::vector<std::size_t> Characters(std::u32string_view text);
/// Where the character that ends at or covers `at` begins; 0 at the start.
std::size_t CharacterBefore(std::u32string_view text, std::size_t at);
/// Where the character that begins at or covers `at` ends; the end of the text at its end.
std::size_t CharacterAfter(std::u32string_view text, std::size_t at);
/// The longest start of the text that holds at most `most` code points and ends between two characters.
std::size_t FitCharacters(std::u32string_view text, std::size_t most);
/// How many characters a reader counts in a UTF-8 text.
std::size_t CountCharacters(std::string_view text);
/// A UTF-8 text cut to at most `most` code points between two characters; bytes that are not valid are replaced.
std::string Shortened(std::string_view text, std::size_t most);

/// Controls, and the next-line, line and paragraph separators that end a line as a line feed does: what a text of
/// one line must not hold.
bool IsControlOrSeparator(char32_t character);

/// A place where a line may end, by the Unicode rules of line breaking.
struct LineBreak {
    /// The line ends before the code point at this place.
    std::size_t at = 0;
    /// A new line must follow, as after a line feed.
    bool mandatory = false;
};
/// Every place where a line may end, in order; the end of a text that is not empty is the last.
std::vector<LineBreak> Lines(std::u32string_view text);

}  // namespace Yoln::Engine::TextBreaks
