/*
 * Checks the strict masking of listed words, separators included, and the looser test that
 * tolerates gaps.
 */
#include "core/text/WordsFilter.h"

#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using Words = GameTest;

TEST_F(Words, AreMaskedWithTheirSeparators) {
    WordsFilter& filter = WordsFilter::Instance();
    EXPECT_TRUE(WaitUntil([&] { return filter.Filter("出售外挂") == "出售**"; }));
    filter.OnLoad("abc|ABC||z|外挂|\uFFFFq");
    // The one-letter word z masks nothing, while a word cut off by the end of the text is masked,
    // xab giving x**.
    const std::pair<const char*, const char*> cases[] = {
        {"xxabcxx", "xx***xx"}, {"a b c", "*****"},  {"Ａbc", "***"},   {"aBc", "aBc"},           {"zz", "zz"},
        {"xab", "x**"},         {"外😀挂!", "****!"}, {"\uFFFFq", "**"}, {"\xFF ok", "\uFFFD ok"},
    };
    for (const auto& [text, masked] : cases) EXPECT_EQ(filter.Filter(text), masked);
    filter.Filter("a.bc 外挂");
    EXPECT_THAT(filter.IllegalWords(), ::testing::ElementsAre("a.bc", "外挂"));
}

TEST_F(Words, TheLooseTestAllowsGapsAndIgnoresItsOwnReplacements) {
    WordsFilter& filter = WordsFilter::Instance();
    filter.OnLoad("abc|X");
    std::string result;
    // One stray character may stand inside a word, as in A1bC. The mask x itself matches the
    // listed X and must not be found again.
    EXPECT_TRUE(filter._filter(" A1bC X ", result, 1, false, true, "x"));
    EXPECT_EQ(result, "xxxx x");
    EXPECT_FALSE(filter._filter("a12bc", result, 1));
}

}  // namespace
}  // namespace Yoln::Testing
