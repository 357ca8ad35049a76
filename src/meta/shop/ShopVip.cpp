/*
 * Sells a VIP card: composes the reward text, sends the purchase request and, on its reply, opens
 * the reward popup and then tells the caller. FormatVipDate supplies the end date in that text.
 */
#include "meta/shop/ShopVip.h"

#include <chrono>

#include "core/config/records/Shop.h"
#include "core/util/Strings.h"
#include "core/util/TimeHelper.h"
#include "meta/rewards/UIGetItemContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

std::string FormatVipDate(std::int64_t unixSeconds) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(sys_seconds(seconds(unixSeconds)))};
    return fmt::format("{}年{}月{}日", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()));
}

void Shop::BuyVipItem(std::function<void(const Shop&)> onPayEnd) const {
    const std::int64_t now = TimeHelper::TimestampSeconds();
    const std::int64_t end = DataMgr::Instance().Vip_endStamp;
    const std::string length = GetValue(0).value_or("");
    // A missing or unreadable length counts as 0 days.
    const std::chrono::seconds added = std::chrono::days(ParseInt(length).value_or(0));

    ItemVO reward{"VIP_" + Id()};
    // A renewal adds to the time that remains, and a lapsed privilege starts from now: with 5 days
    // left and a length of 30, the text names the day 35 days ahead.
    reward.other_info =
        fmt::format("{}_{}_{}_+{}_特权至 {}", Name(), Id() == VipYearCard ? "月卡金" : "月卡银",
                    now < end ? "续 期" : "兑 换", length, FormatVipDate(std::max(now, end) + added.count()));
    // The callback keeps a raw pointer to this record, so the Shop must outlive the request.
    APIMgr::Instance().buyPrivilege(*this, [this, reward, onPayEnd = std::move(onPayEnd)] {
        ContextMgr::Instance().Open<UIGetItemContext>(reward);
        if (onPayEnd) onPayEnd(*this);
    });
}

}  // namespace Yoln
