#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/account/HomeBoxInfoVO.h"

namespace Yoln {

struct MailVO {
    static constexpr int kJustArrived = -2;  ///< unread, and new since the last fetch; never sent to the server
    static constexpr int kDeleted = -1;
    static constexpr int kUnread = 0;
    static constexpr int kRead = 1;
    static constexpr int kClaimed = 2;

    std::string mail_id;
    std::string user_id;
    std::string from_uid;
    std::string title;
    std::string content;
    std::string attachment;  ///< a box text, until `Attachment` moves it into `box`
    std::int64_t send_time = 0;
    int status = kUnread;
    HomeBoxInfoVOPtr box;

    bool HaveAttachment() const { return !attachment.empty() || box; }
    /// Null without one.
    HomeBoxInfoVOPtr Attachment();
};

using MailVOPtr = std::shared_ptr<MailVO>;

}  // namespace Yoln
