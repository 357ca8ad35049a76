/*
 * Reads a word list separated by '|' and masks its words in texts with two independent matchers.
 * `OnLoad` fills both stores: normalised words grouped by first character for `Filter`, and words
 * as written for `_filter`. Both matchers widen the UTF-8 text to UTF-16, work with positions in
 * it and narrow the result at the end. `Filter` also records what it masked, while `_filter` is
 * const and keeps its marks in a local vector.
 */
#include "core/text/WordsFilter.h"

#include <utf8.h>

#include <algorithm>
#include <set>

#include "core/resources/ResourceMgr.h"
#include "core/util/Strings.h"

namespace Yoln {
namespace {

// Invalid bytes are replaced first, because `utf8to16` throws on them.
std::u16string Widen(std::string_view text) {
    return utf8::utf8to16(utf8::replace_invalid(text));
}

/// Masking can leave half of a surrogate pair, which becomes U+FFFD.
std::string Narrow(std::u16string_view text) {
    std::string narrow;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The top six bits tell the halves apart: 0xD800 to 0xDBFF is a first half, 0xDC00 to
        // 0xDFFF a second one.
        const bool paired = i + 1 < text.size() && text[i] >> 10 == 0xD800 >> 10 && text[i + 1] >> 10 == 0xDC00 >> 10;
        if (paired) {
            // The extra increment skips the second half, which has been written with the first.
            narrow += utf8::utf16to8(text.substr(i++, 2));
        } else {
            // The top five bits cover both kinds of half, and `utf8::append` would throw on
            // either.
            utf8::append(text[i] >> 11 == 0xD800 >> 11 ? U'\uFFFD' : char32_t{text[i]}, narrow);
        }
    }
    return narrow;
}

bool isCHS(char16_t c) {
    return c >= 0x4E00 && c <= 0x9FA5;
}

bool isNum(char16_t c) {
    return c >= u'0' && c <= u'9';
}

char16_t ToLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
}

bool IsAlphabet(char16_t c) {
    return ToLower(c) >= u'a' && ToLower(c) <= u'z';
}

/// Half width and lower case.
char16_t ToDBC(char16_t c) {
    constexpr char16_t kFullWidthShift = 0xFEE0;
    // The ideographic space lies outside the shifted range, so it needs a case of its own. A full
    // width 'A' is 0xFF21, and 0xFF21 - 0xFEE0 = 0x41, which is then lowered to 'a'.
    if (c == 0x3000) return u' ';
    return ToLower(c >= 0xFF01 && c <= 0xFF5E ? c - kFullWidthShift : c);
}

/// The position of the last character of `rest`, when it follows `from` with only separators in between.
std::optional<std::size_t> MatchRest(std::u16string_view text, std::size_t from, std::u16string_view rest) {
    // Stays empty until a character of `rest` has matched. With `rest` "bc" from position 0, the
    // text "ab" gives 1, but "a" gives nothing.
    std::optional<std::size_t> last;
    std::size_t cursor = from;
    for (const char16_t wanted : rest) {
        do {
            // Moves at least one character on for each wanted one, then past whatever is no
            // Chinese character, digit or Latin letter.
            if (++cursor == text.size()) return last;
        } while (!isCHS(text[cursor]) && !isNum(text[cursor]) && !IsAlphabet(text[cursor]));
        if (text[cursor] != wanted) return std::nullopt;
        last = cursor;
    }
    return last;
}

/// The first and last position of the first occurrence of `word` among the characters that are not masked yet.
std::optional<std::pair<std::size_t, std::size_t>> FindSpread(std::u16string_view text, const std::vector<bool>& masked,
                                                              std::u16string_view word, std::size_t mostGap) {
    // Masked characters never match, but they still count towards the gap.
    const auto holds = [&](std::size_t at, char16_t wanted) {
        return !masked[at] && ToLower(text[at]) == ToLower(wanted);
    };
    for (std::size_t first = 0; first < text.size(); ++first) {
        if (!holds(first, word[0])) continue;
        std::size_t last = first;
        std::size_t found = 1;
        // `last` is the latest match, so the gap is measured anew from each one. With `mostGap` 1,
        // "ab" is found in "axb" (2 - 0 <= 2) but not in "axxb" (3 - 0 > 2).
        for (std::size_t at = first + 1; found < word.size() && at < text.size() && at - last <= mostGap + 1; ++at) {
            if (!holds(at, word[found])) continue;
            last = at;
            ++found;
        }
        if (found == word.size()) return std::pair(first, last);
    }
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text of blanks only the search gives `npos`, which `min` turns into the whole length.
    // Below, `npos + 1` wraps to 0 and gives empty text.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

void WordsFilter::OnStart() {
    // Without the trimming, a line break at the end of the file would become part of the last
    // word.
    ResourceMgr::Instance().Load<TextAsset>("Text/black", "black", Bind([this](const auto& file) {
                                                if (file) OnLoad(Trimmed(file->bytes));
                                            }));
}

void WordsFilter::OnLoad(std::string_view words) {
    s_filters.clear();
    std::set<std::u16string> normalised;
    for (const std::string& entry : Split(words, '|')) {
        // A copy, so that the normalising below leaves the entry in `s_filters` as written.
        std::u16string word = s_filters.emplace_back(Widen(entry));
        std::ranges::transform(word, word.begin(), ToDBC);
        // The set drops words that become equal once normalised. Empty ones must stay out, because
        // the grouping below reads `word[0]`.
        if (!word.empty()) normalised.insert(std::move(word));
    }
    _wordGroups.clear();
    for (const std::u16string& word : normalised) _wordGroups[word[0]].push_back(word.substr(1));
}

void WordsFilter::Unload() {
    _wordGroups.clear();
    _illegalWords.clear();
    Destroy(Owner());
}

std::string WordsFilter::Filter(std::string_view text, char16_t replaceChar) {
    const std::u16string source = Widen(text);
    if (source.size() == 1) return std::string(text);
    _illegalWords.clear();
    std::u16string result = source;
    for (std::size_t cursor = 0; cursor < source.size(); ++cursor) {
        const auto group = _wordGroups.find(ToDBC(source[cursor]));
        if (group == _wordGroups.end()) continue;
        for (const std::u16string& rest : group->second) {
            // Matching reads `source`, never the partly masked `result`. Their positions agree
            // because each replacement keeps the length.
            const auto last = MatchRest(source, cursor, rest);
            if (!last) continue;
            // Separators inside the word count too: "a-b" from 0 to 2 has length 3 and becomes
            // "***".
            const std::size_t length = *last - cursor + 1;
            _illegalWords.push_back(Narrow(source.substr(cursor, length)));
            result.replace(cursor, length, length, replaceChar);
            cursor = *last;
        }
    }
    return Narrow(result);
}

bool WordsFilter::_filter(std::string_view content, std::string& result, int filter_deep, bool check_only, bool bTrim,
                          std::string_view replace_str) const {
    result = std::string(bTrim ? Trimmed(content) : content);
    const std::u16string text = Widen(result);
    // Replacements are only marked until the end, so that no word is ever found inside one.
    std::vector<bool> masked(text.size());
    for (const std::u16string& entry : s_filters) {
        // The replacement text is taken out of the word before the search: with "*", the entry
        // "a*b" is sought as "ab". A word with nothing left is skipped, as `FindSpread` needs a
        // first character.
        const std::u16string word = replace_str.empty() ? entry : Widen(ReplaceAll(Narrow(entry), replace_str, ""));
        if (word.empty()) continue;
        // Ends because each span masks at least its own first character, which cannot match again.
        // A negative `filter_deep` counts as 0, since it would wrap to a huge unsigned gap.
        while (const auto span = FindSpread(text, masked, word, std::max(filter_deep, 0))) {
            // `result` is then the content itself, trimmed if that was asked for.
            if (check_only) return true;
            for (std::size_t at = span->first; at <= span->second; ++at) masked[at] = true;
        }
    }
    std::u16string replaced;
    // The characters in the gaps are masked as well, so "axb" becomes "***". An empty
    // `replace_str` deletes the span.
    for (std::size_t at = 0; at < text.size(); ++at) replaced += masked[at] ? Widen(replace_str) : text.substr(at, 1);
    result = Narrow(replaced);
    return std::find(masked.begin(), masked.end(), true) != masked.end();
}

}  // namespace Yoln
