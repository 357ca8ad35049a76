/*
 * Decides from status and attachments what can still be done with a mail, and words its age in
 * calendar days.
 */
#include "meta/mail/MailRules.h"

#include <fmt/core.h>

#include <algorithm>

namespace Yoln {

bool MailRules::IsClaimable(const MailVO& mail) {
    return mail.HaveAttachment() && mail.status != MailVO::kClaimed && mail.status != MailVO::kDeleted;
}

bool MailRules::IsFinished(const MailVO& mail) {
    return mail.status == MailVO::kClaimed || (mail.status == MailVO::kRead && !mail.HaveAttachment());
}

std::string MailRules::AgeText(DateTime sent, DateTime now) {
    using std::chrono::days;
    // Both times are cut to midnight, so a mail sent at 23:50 is one day old at 00:10.
    const auto age = (std::chrono::floor<days>(now) - std::chrono::floor<days>(sent)).count();
    return age == 0 ? "今天" : fmt::format("{0}天前", std::max<std::int64_t>(age, 1));
}

}  // namespace Yoln
