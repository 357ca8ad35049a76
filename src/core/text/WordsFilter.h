#pragma once

#include <map>

#include "core/MonoSingleton.h"

namespace Yoln {

/// Masks forbidden words in players' texts. Texts are UTF-8; positions and lengths count UTF-16 units. Until the word
/// list has arrived nothing is masked.
class WordsFilter final : public MonoSingleton<WordsFilter> {
public:
    /// Replaces the list with these words, separated by '|'.
    void OnLoad(std::string_view words);
    /// Destroys the filter's node.
    void Unload();

    /// Masks each listed word, with any separators inside it. Only a word's first character is matched without regard
    /// to case and width, and a word that is cut short by the end of the text counts.
    std::string Filter(std::string_view text, char16_t replaceChar = u'*');
    /// What the last `Filter` masked, as it was written.
    const std::vector<std::string>& IllegalWords() const { return _illegalWords; }

    /// A looser test, which ignores case and allows up to `filter_deep` characters of any kind between those of a word.
    /// Answers whether any was found; unless `check_only`, `result` has `replace_str` for each of its characters.
    bool _filter(std::string_view content, std::string& result, int filter_deep = 1, bool check_only = false,
                 bool bTrim = false, std::string_view replace_str = "*") const;

private:
    /// The words that share a first character, each without it.
    using WordGroup = std::vector<std::u16string>;

    void OnStart() override;

    std::map<char16_t, WordGroup> _wordGroups;
    std::vector<std::u16string> s_filters;  // as written in the list
    std::vector<std::string> _illegalWords;
};

}  // namespace Yoln
