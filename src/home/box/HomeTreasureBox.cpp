/*
 * Fills the home page's chest display and counts down to the next chest, asking for fresh account
 * data once it is due.
 */
#include "home/box/HomeTreasureBox.h"

#include "core/util/TimeHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/account/DataMgr.h"
#include "ui/widgets/LoopAnimations.h"

namespace Yoln {

void HomeTreasureBox::Describe(Fields<HomeTreasureBox>& fields) {
    fields.Add("lbCount", &HomeTreasureBox::lbCount)
        .Add("lbTimer", &HomeTreasureBox::lbTimer)
        .Add("lbWins", &HomeTreasureBox::lbWins)
        .Add("blueFire", &HomeTreasureBox::blueFire)
        .Add("m_fill", &HomeTreasureBox::m_fill);
}

void HomeTreasureBox::SetView(int count, int wins, std::int64_t stampSeconds) {
    const bool waiting = count < HomeBoxInfoVO::kMostTickets && stampSeconds != 0;
    lbCount->SetText(fmt::format("{0}/3", count));
    m_fill->SetFillAmount(static_cast<float>(count) / HomeBoxInfoVO::kMostTickets);
    // A streak of 0 or 1 is not shown.
    lbWins->Owner().Parent()->SetActive(wins > 1);
    lbWins->SetText(std::to_string(wins));
    lbTimer->Owner().SetActive(waiting);
    // Stops an earlier countdown, which would otherwise go on writing to the same label.
    StopAllRoutines();
    if (waiting) StartRoutine(TimerUpdate(stampSeconds));
    blueFire->Owner().Get<ImageAnimation>().SetColorBuyWins(wins);
}

Routine HomeTreasureBox::TimerUpdate(std::int64_t stampSeconds) {
    const std::string caption = "刷新倒计时：";
    lbTimer->SetText(caption);
    while (stampSeconds > TimeHelper::TimestampSeconds()) {
        lbTimer->SetText(caption + TimeHelper::FormatTimeDiffBySeconds(stampSeconds - TimeHelper::TimestampSeconds()));
        co_await Seconds(1);
    }
    // A stamp already in the past skips the loop and gets here at once; the pause still puts a
    // second before the request.
    co_await Seconds(1);
    DataMgr::Instance().UpdateUserBoxInfo();
}

void HomeTreasureBox::OnEnable() {
    const auto& account = DataMgr::Instance();
    // isShow starts out true, so the first enabling fills nothing in. OnDisable clears it, and the
    // next enabling then refreshes the view, provided that both account records are there.
    if (isShow || !account.homeBoxInfo || !account.battleInfo) return;
    SetView(account.homeBoxInfo->num, account.battleInfo->winning_streak, account.homeBoxInfo->NextFullStampSeconds());
    isShow = true;
}

}  // namespace Yoln
