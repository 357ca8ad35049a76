/*
 * Fetches the ranking and the mails, and changes the status of mails. The two fetches store or
 * hand over a fully mapped reply. A status change works the other way round: the mails are
 * altered, and claimed attachments credited, without waiting for the server, and a refused claim
 * is then undone.
 */
#include "core/util/TimeHelper.h"
#include "meta/rewards/UIGetItemContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/api/Envelope.h"

namespace Yoln {

using Envelope::PostGame;
using namespace JsonDataExtsions;

void APIMgr::getRanking(int page, const std::string& adCode,
                        std::function<void(std::int64_t stamp, const std::vector<RankingVO>& rows)> onFinished) {
    // Serves both a failure and a reply without data. The stamp lies 300 seconds ahead: at time
    // 1000 the caller gets 1300 and no rows.
    const auto answerEmpty = [onFinished] {
        constexpr int kBackOffSeconds = 300;
        Notify(onFinished, TimeHelper::TimestampSeconds() + kBackOffSeconds, std::vector<RankingVO>());
    };
    const auto succeeded = [onFinished, answerEmpty](const Json& data) {
        if (IsAbsent(data)) {
            answerEmpty();
        } else {
            // Both casts are finished before the callback is entered, so an unreadable reply leads
            // to `answerEmpty` alone and not to two answers.
            Notify(onFinished, CastAs<std::int64_t>(data, "time"), CastAs<std::vector<RankingVO>>(data, "rank"));
        }
        DataMgr::AnnounceChange();
    };
    PostGame("getRanking", {{"page", page}, {"adCode", adCode}}, succeeded, answerEmpty);
}

void APIMgr::getAllEmail(Done onFinished) {
    const auto succeeded = [onFinished](const Json& data) {
        // Mapped into a local list first, so that a throw keeps the mails already stored.
        std::vector<MailVOPtr> mails;
        Map(data, mails);
        DataMgr::Instance().SetMails(std::move(mails));
        Notify(onFinished);
        DataMgr::AnnounceChange();
    };
    PostGame("getAllEmail", {}, succeeded, onFinished);
}

void APIMgr::changeMailStatus(std::vector<MailVOPtr> mails, int newStatus, Done onFinished) {
    const bool claiming = newStatus == MailVO::kClaimed;
    Json statuses = Json::object();
    std::vector<std::pair<MailVOPtr, int>> before;
    std::vector<HomeBoxInfoVOPtr> attachments;
    for (const MailVOPtr& mail : mails) {
        statuses[mail->mail_id] = newStatus;
        // Sets the new status at once and keeps the old one beside the mail, for the way back in
        // `failed`.
        before.emplace_back(mail, std::exchange(mail->status, newStatus));
        if (claiming && mail->HaveAttachment()) attachments.push_back(mail->Attachment());
    }

    const auto succeeded = [onFinished](const Json&) {
        Notify(onFinished);
        DataMgr::AnnounceChange();
    };
    const auto failed = [claiming, before, onFinished] {
        // Just a claim is rolled back. After any other failed change the mails keep their new
        // status locally.
        if (claiming) {
            for (const auto& [mail, status] : before) mail->status = status;
            // The attachments were credited in advance: the server's account takes them back.
            DataMgr::Instance().GetUserDetail();
        }
        Notify(onFinished);
    };
    PostGame("changeMailStatus", {{"data", statuses}}, succeeded, failed);
    if (claiming) OnRewardBoxInfos(std::move(attachments), std::nullopt, GetItemFromType::MailReward);
}

}  // namespace Yoln
