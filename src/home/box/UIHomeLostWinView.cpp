/*
 * Decides what follows when a chest is to be opened, and runs the offer to buy back a broken
 * winning streak. TryOpenBox puts that offer before the chest screen. Paying swaps lostGroup for
 * lostWinGroup, and a tap on the latter closes the view and calls TryOpenBox again; declining goes
 * home.
 */
#include "home/box/UIHomeLostWinView.h"

#include "battle/rules/BoxUtils.h"
#include "core/localize/i18n.h"
#include "core/scenes/SceneMgr.h"
#include "engine/ui/Text.h"
#include "home/box/UIOpenBoxContext.h"
#include "meta/shop/UIAskMallContext.h"
#include "net/account/DataMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr Color kTooDear = Color::FromRgba(0xE63946FF);

int Cost() {
    // Needs battleInfo, which TryOpenBox checks before it opens the offer.
    return UIHomeLostWinView::GetGoldCost(DataMgr::Instance().battleInfo->last_winning_streak);
}

bool CanPay() {
    return DataMgr::Instance().userInfo()->money >= Cost();
}

}  // namespace

void BoxUtils::TryOpenBox() {
    const auto& account = DataMgr::Instance();
    auto& screens = ContextMgr::Instance();
    if (!account.battleInfo) return;
    // A streak of 2 or more that now stands at 0 has just been broken. While its offer is open,
    // neither a second one nor the chest screen opens.
    if (account.battleInfo->last_winning_streak > 1 && account.battleInfo->winning_streak == 0) {
        if (!screens.ViewInOpenedList(UiType::UIHomeLostWinView)) screens.Open<UIHomeLostWinContext>();
    } else if ((account.homeBoxInfo && account.homeBoxInfo->HaveItemInBox()) || account.battleInfo->lightning > 0) {
        screens.Open<UIOpenBoxContext>();
    }
}

void GoHomeUnlessThere() {
    if (!ContextMgr::Instance().ViewInOpenedList(UiType::UIHomeBattleView)) SceneMgr::Instance().Switch2HomeScene();
}

void UIHomeLostWinView::Describe(Fields<UIHomeLostWinView>& fields) {
    fields.Inherit<BaseView>()
        .Add("buttonYes", &UIHomeLostWinView::buttonYes)
        .Add("tipNotKeep", &UIHomeLostWinView::tipNotKeep)
        .Add("brokenValue", &UIHomeLostWinView::brokenValue)
        .Add("exLight", &UIHomeLostWinView::exLight)
        .Add("costGold", &UIHomeLostWinView::costGold)
        .Add("desc", &UIHomeLostWinView::desc)
        .Add("lbLostWin", &UIHomeLostWinView::lbLostWin)
        .Add("userCash", &UIHomeLostWinView::userCash)
        .Add("lostGroup", &UIHomeLostWinView::lostGroup)
        .Add("lostWinGroup", &UIHomeLostWinView::lostWinGroup);
}

int UIHomeLostWinView::GetGoldCost(int brokenStreak) {
    constexpr int kStep = 2000;
    constexpr std::array kDearerFrom{3, 5, 10, 20};
    // Counts the thresholds that the streak has reached: 2 costs 2000, 3 and 4 cost 4000, 5 costs
    // 6000, and from 20 on it stays at 10000.
    return kStep * (1 + static_cast<int>(std::ranges::upper_bound(kDearerFrom, brokenStreak) - kDearerFrom.begin()));
}

void UIHomeLostWinView::OnCreate() {
    buttonYes->SetOnClick([this] { OnButtonYesClick(); });
    tipNotKeep->SetOnClick([this] { OnTipNotKeepClick(); });
    lostWinGroup->Get<ButtonObject>().SetOnClick([this] { OnLostWinGroupClick(); });
}

void UIHomeLostWinView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    _kept = false;
    SetView();
}

void UIHomeLostWinView::Resume(const ContextPtr& context) {
    OneShotView::Resume(context);
    // Refreshes the gold and its colour, which may have changed under another screen. Once the
    // streak is kept this is skipped, as SetView would bring the offer back over lostWinGroup.
    if (!_kept) SetView();
}

void UIHomeLostWinView::SetView() {
    const HomeBattleVO& standing = *DataMgr::Instance().battleInfo;
    const int streak = standing.last_winning_streak;
    lostGroup->SetActive(true);
    lostWinGroup->SetActive(false);
    brokenValue->SetText(std::to_string(streak));
    lbLostWin->SetText(std::to_string(streak));
    exLight->SetText(fmt::format("+{}", BoxUtils::GetWinningStreakExLighting(standing.room_size, streak)));
    exLight->Owner().Parent()->SetActive(standing.lightning > 0);
    desc->SetText(i18n::_(standing.lightning > 0 ? "save_winning_streak_lightning" : "save_winning_streak"));
    costGold->SetText(std::to_string(Cost()));
    costGold->SetColor(CanPay() ? Color::White() : kTooDear);
    userCash->SetText(std::to_string(DataMgr::Instance().userInfo()->money));
}

void UIHomeLostWinView::OnButtonYesClick() {
    // Without enough gold the shop's gold section opens on top, and this view stays to be resumed.
    if (CanPay()) return OnConfirmBoxKeepWin();
    const auto offer = std::make_shared<UIAskMallContext>(UIAskMallContext::Section::Gold);
    offer->parent = Context;
    ContextMgr::Instance().Push(offer);
}

void UIHomeLostWinView::OnConfirmBoxKeepWin() {
    _kept = true;
    DataMgr::Instance().BoxKeepWin(1, false);
    lostGroup->SetActive(false);
    lostWinGroup->SetActive(true);
}

void UIHomeLostWinView::OnLostWinGroupClick() {
    // Closed first, because TryOpenBox opens no offer while this view is in the opened list.
    CloseSelf();
    DataMgr::Instance().AnnounceBox();
    BoxUtils::TryOpenBox();
    // After a battle with no chest to open, nothing else would lead on from here.
    const auto& screens = ContextMgr::Instance();
    // A screen that is still loading counts as well; otherwise the switch home could cut in before
    // the chest screen appears.
    const auto opening = [&](UiType type) { return screens.ViewInOpenedList(type) || screens.ViewIsLoading(type); };
    if (!opening(UiType::UIOpenBoxView) && !opening(UiType::UIHomeLostWinView)) GoHomeUnlessThere();
}

void UIHomeLostWinView::OnTipNotKeepClick() {
    CloseSelf();
    DataMgr::Instance().BoxKeepWin(0, true);
    GoHomeUnlessThere();
}

}  // namespace Yoln
