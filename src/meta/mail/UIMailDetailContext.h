/*
 * Carries the opened mail to the detail screen, which reads it back from this context.
 */
#pragma once

#include "net/account/MailVO.h"
#include "ui/screens/BaseContext.h"

namespace Yoln {

struct UIMailDetailContext final : BaseContext {
    explicit UIMailDetailContext(MailVOPtr opened) : BaseContext(UiType::UIMailDetailView), mail(std::move(opened)) {}

    MailVOPtr mail;
};

}  // namespace Yoln
