/*
 * Checks the age shown for a mail, which depends on the dates and not on the hours between them.
 */
#include "meta/mail/MailRules.h"

#include <gtest/gtest.h>

namespace Yoln {
namespace {

TEST(MailRules, TheAgeCountsCalendarDays) {
    const auto age = [](const char* sent, const char* now) {
        return MailRules::AgeText(*TimeHelper::ParseDateTime(sent), *TimeHelper::ParseDateTime(now));
    };
    EXPECT_EQ(age("2026-03-02 00:01", "2026-03-02 23:59"), "今天");
    // Two minutes apart, but across midnight, so this counts as one day.
    EXPECT_EQ(age("2026-03-01 23:59", "2026-03-02 00:01"), "1天前");
    EXPECT_EQ(age("2025-03-02 12:00", "2026-03-02 12:00"), "365天前");
    EXPECT_EQ(age("2026-03-05 12:00", "2026-03-02 12:00"), "1天前") << "a clock that is behind";
}

}  // namespace
}  // namespace Yoln
