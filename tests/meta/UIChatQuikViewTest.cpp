/*
 * Checks where the chat popup is placed beside its button.
 */
#include "meta/chat/UIChatQuikView.h"

#include <gtest/gtest.h>

namespace Yoln {
namespace {

TEST(PopupList, OpensTowardsTheMiddleAndClearOfTheEdges) {
    const Rect screen{{-540, -1150}, {540, 1150}};
    const auto place = [&](Vec2 button, Vec2 size) {
        return UIChatQuikView::PlaceBeside({button - 50.0f, button + 50.0f}, size, screen);
    };
    // The button's lower edge is 450; less a gap of 20 and half the height, 100, that gives 330.
    EXPECT_EQ(place({480, 500}, {300, 200}), Vec2(370, 330));
    EXPECT_EQ(place({-480, -500}, {300, 200}), Vec2(-370, -330));
    // Unclamped, the centre would be 40 + 20 + 700 = 760; the top margin holds it at 1150 - 20 -
    // 700 = 430.
    EXPECT_EQ(place({0, -10}, {300, 1400}), Vec2(0, 430));
}

}  // namespace
}  // namespace Yoln
