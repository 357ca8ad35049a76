#pragma once

#include <string>

#include "core/util/TimeHelper.h"
#include "net/account/MailVO.h"

namespace Yoln::MailRules {

bool IsClaimable(const MailVO& mail);
/// Read, with nothing left to claim.
bool IsFinished(const MailVO& mail);
/// "今天", or else the days since the start of the day on which it was sent.
std::string AgeText(DateTime sent, DateTime now);

}  // namespace Yoln::MailRules
