/*
 * Lists an account's mails and applies status changes to them. ChangeMailStatus takes an object
 * that maps mail ids to new statuses and works through it in order. One bad entry throws and so
 * drops the whole request, including mails already erased and attachments already granted.
 */
#include <nlohmann/json.hpp>

#include "servers/api/Endpoints.h"
#include "servers/api/Forms.h"
#include "servers/common/Refused.h"

namespace Yoln::Servers {

Json Endpoints::GetAllEmail(Call& call) {
    Json mails = Json::array();
    for (const Mail& mail : call.account.mails) mails.push_back(MailForm(call.account, mail));
    return mails;
}

Json Endpoints::ChangeMailStatus(Call& call) {
    auto& mails = call.account.mails;
    for (const auto& [id, value] : call.body.at("data").items()) {
        // The mail is looked up afresh for each entry, as an earlier erase may have moved the
        // others.
        const auto mail = std::ranges::find(mails, id, &Mail::id);
        Require(mail != mails.end() && value.is_number_integer(), "no such mail");
        const auto status = static_cast<Mail::Status>(value.get<int>());
        if (status == Mail::Status::Deleted) {
            mails.erase(mail);
        } else if (status == Mail::Status::Claimed) {
            // The exchange marks the mail as claimed and tells whether it was so before. A
            // repeated claim passes only when there is no attachment to grant twice.
            const bool again = std::exchange(mail->status, status) == status;
            Require(!again || mail->attachment.empty(), "the attachment is claimed already");
            Grant(call.account, Box::Parse(mail->attachment));
        } else {
            Require(status == Mail::Status::Read, "no such status");
            // Taking the larger status means that reading a mail never lowers the status it has.
            mail->status = std::max(mail->status, status);
        }
    }
    return nullptr;
}

}  // namespace Yoln::Servers
