#include <chrono>

#include "core/config/records/Shop.h"
#include "core/util/Strings.h"
#include "core/util/TimeHelper.h"
#include "meta/rewards/UIGetItemContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

void Shop::BuyVipItem(std::function<void(const Shop&)> onPayEnd) const {
    using namespace std::chrono;
    const std::int64_t now = TimeHelper::TimestampSeconds();
    const std::int64_t end = DataMgr::Instance().Vip_endStamp;
    const std::string length = GetValue(0).value_or("");
    const sys_seconds from{seconds(std::max(now, end))};
    const year_month_day until{floor<days>(from) + days(ParseInt(length).value_or(0))};

    ItemVO reward{"VIP_" + Id()};
    reward.other_info =
        fmt::format("{}_{}_{}_+{}_特权至 {}年{}月{}日", Name(), Id() == VipYearCard ? "月卡金" : "月卡银",
                    now < end ? "续 期" : "兑 换", length, static_cast<int>(until.year()),
                    static_cast<unsigned>(until.month()), static_cast<unsigned>(until.day()));
    APIMgr::Instance().buyPrivilege(*this, [this, reward, onPayEnd = std::move(onPayEnd)] {
        ContextMgr::Instance().Open<UIGetItemContext>(reward);
        if (onPayEnd) onPayEnd(*this);
    });
}

}  // namespace Yoln
