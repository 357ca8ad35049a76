/*
 * Computes what the collection shows of a card at one level: its values, whether it can be
 * upgraded, its rank, and a description that points out what the next level changes. `MergeDesc`
 * pairs the placeholders of two levels, formats each pair and hands it to `MergeNumbers`, and both
 * rely on `MergeMatches` to pair matches by position.
 */
#include "meta/collection/CardItemData.h"

#include <regex>
#include <tuple>

#include "core/config/LevelUpUtils.h"

namespace Yoln {

namespace {

/// `curr` with each match replaced by what `merge` makes of it and of its counterpart in `next`.
template <class Merge>
std::string MergeMatches(const std::string& curr, const std::string& next, const std::regex& pattern, Merge merge) {
    // The matches point into the searched string, so `curr` and `next` must outlive them.
    const auto find = [&](const std::string& text) {
        return std::vector<std::smatch>(std::sregex_iterator(text.begin(), text.end(), pattern), {});
    };
    const std::vector<std::smatch> old = find(curr);
    const std::vector<std::smatch> coming = find(next);
    // Pairing by position makes sense only for equal counts; otherwise the current text is
    // returned unchanged.
    if (old.empty() || old.size() != coming.size()) return curr;

    std::string merged;
    // A match's prefix is the text since the match before it. "a1b2c" is rebuilt as "a", merged 1,
    // "b", merged 2, and the last suffix "c".
    for (std::size_t i = 0; i < old.size(); ++i) merged += old[i].prefix().str() + merge(old[i].str(), coming[i].str());
    return merged + old.back().suffix().str();
}

}  // namespace

CardItemData::CardItemData(const Card& card, const HomeSkillVO& record)
    : conf(LevelUpUtils::GetCardForLevel(card, record.level)),
      SkillVo(record),
      canUpgrade(record.level < kHighestLevel &&
                 record.fragment >= LevelUpUtils::GetUpgradeCardStarCostFragment(record.level)) {}

bool CardItemData::sortCardItemData(const CardItemData& a, const CardItemData& b) {
    const auto rank = [](const CardItemData& item) {
        // Smaller ranks come first: low quality before high, then upgradable cards, since false
        // sorts before true. An upgradable card of level 3 thus precedes a level 1 card of the
        // same quality that cannot be upgraded. Full ties go to the higher id, which keeps the
        // order strict.
        return std::tuple(item.conf.Quality, !item.canUpgrade, item.conf.Genre().size(), item.SkillVo.level,
                          item.SkillVo.fragment);
    };
    return rank(a) != rank(b) ? rank(a) < rank(b) : a.conf.id > b.conf.id;
}

std::string MergeDesc(const Card& curr, const Card& next, int star) {
    static const std::regex placeholder(R"(\{[^{}]*\})");
    return MergeMatches(curr.DescUnFormat(), next.DescUnFormat(), placeholder,
                        [&](const std::string& old, const std::string& coming) {
                            // Each placeholder is formatted by its own card, so the two texts
                            // carry the values of their own levels.
                            return MergeNumbers(curr.FormatDesc(old, star), next.FormatDesc(coming, star));
                        });
}

std::string MergeNumbers(const std::string& curr, const std::string& next) {
    // Skips a number directly followed by a colour code or an opening colour tag.
    static const std::regex number(R"(\b[-+]?\d+(\.\d+)?%?\b(?![#][\da-fA-F]{6}|<color=#[\da-fA-F]{6}>))");
    return MergeMatches(curr, next, number, [](const std::string& old, const std::string& coming) {
        // 5 against 8 becomes "（5→8）" with the 8 in green; equal numbers stay bare.
        return old == coming ? old : "（" + old + "→<color=#5EC856>" + coming + "</color>）";
    });
}

}  // namespace Yoln
