/*
 * Checks how flat rows of help text gain structure: guide rows become a tree by level, and
 * question rows are paired with their answers. The trees are compared as short outlines, which
 * keeps input and result readable side by side.
 */
#include "meta/help/HelpPages.h"

#include <gtest/gtest.h>

#include "core/config/records/Faq.h"
#include "support/game/GameTest.h"

namespace Yoln::Testing {
namespace {

using HelpPages = GameTest;

/// The outline of one node for each letter (part, title, content or list), with children in brackets.
std::string OutlineOf(std::string_view letters) {
    std::vector<GonglueData> nodes;
    for (const char letter : letters) {
        // The reference is used up before the next emplace_back, which may move the nodes.
        GonglueData& node = nodes.emplace_back();
        (letter == 'P' ? node.part : letter == 'T' ? node.title : letter == 'C' ? node.content : node.list) = letter;
    }
    // A lambda cannot name itself, so it receives itself as an argument to recurse.
    const auto write = [](const auto& self, const std::vector<GonglueData>& siblings) -> std::string {
        std::string text;
        for (const GonglueData& node : siblings) {
            text += node.part + node.title + node.content + node.list;
            if (!node.subList.empty()) text += "(" + self(self, node.subList) + ")";
        }
        return text;
    };
    return write(write, ResolveGonglueData(std::move(nodes)));
}

TEST_F(HelpPages, ANodeGoesUnderTheNearestEarlierOneOfALowerLevel) {
    EXPECT_EQ(OutlineOf("PTCLLTP"), "P(T(C(LL))T)P");
    // Levels may be skipped: the list goes straight under the part, and the content after it
    // becomes its sibling.
    EXPECT_EQ(OutlineOf("PLCTL"), "P(LCT(L))");
    // The title and content before the first part have no part to go under and are dropped.
    EXPECT_EQ(OutlineOf("TCPC"), "P(C)");
}

TEST_F(HelpPages, AQuestionWithoutAnAnswerIsDropped) {
    std::array<Faq, 6> rows;
    // Rows 1 and 4 are the answers. Row 0 pairs with 1 and row 3 with 4; row 2 is followed by
    // another question and row 5 by nothing, so both are dropped.
    rows[1].Question = rows[4].Question = "A";
    const auto pairs = ResolveFaqData({&rows[0], &rows[1], &rows[2], &rows[3], &rows[4], &rows[5]});
    ASSERT_EQ(pairs.size(), 2U);
    EXPECT_EQ(pairs[1].confQ, &rows[3]);
    EXPECT_EQ(pairs[1].confA, &rows[4]);
}

}  // namespace
}  // namespace Yoln::Testing
