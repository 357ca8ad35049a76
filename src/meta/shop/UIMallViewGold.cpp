/*
 * Fills the shop pages whose goods cost coupons and leads a tap on a price to its purchase.
 * SetGoldPage draws the pass from the first shop row and the packs from the rows after it, while
 * SetVipList draws one VIP card at a time. Such a tap opens a price dialog, and the purchase
 * starts only when that is confirmed. The click handlers keep pointers or references to shop rows,
 * so the rows must outlive the page.
 */
#include "meta/shop/UIMallView.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Shop.h"
#include "core/localize/i18n.h"
#include "core/util/TimeHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "meta/rewards/UIGetItemContext.h"
#include "meta/shop/MallItems.h"
#include "meta/shop/ShopVip.h"
#include "meta/shop/UICashPonContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/UICountDown.h"

namespace Yoln {

// The goods that are paid in coupons: the gold packs, the gold pass and the VIP cards.

namespace {

constexpr int kGoldPacks = 6;
constexpr int kPassDays = 30;
constexpr std::int64_t kSecondsPerDay = 86400;

ItemVO RewardOf(const Shop& shop, int index = 0) {
    return shop.GetReward(index).value_or(ItemVO{});
}

const char* PackSprite(std::string_view id) {
    if (id == "4" || id == "5") return "6gold";
    return id == "6" || id == "7" ? "9gold" : "3gold";
}

}  // namespace

void UIMallView::SetGoldPage() {
    UpdateUserBoxInfo();
    rtPassFaq->SetActive(false);
    const auto rows = ConfigMgr::Instance().GetAll<Shop>();
    // Row order matters: the first row must be the pass and the next six the packs, as no id is
    // checked here. With fewer than seven rows, take yields fewer tiles.
    SetGoldPass(*rows.at(0));
    const auto packs = rows | std::views::drop(1) | std::views::take(kGoldPacks);
    GameObjectUtils::FillChildren(*goldGroup, packs, [this](const Shop* pack, Node& tile) {
        const auto& item = tile.Get<MallItem>();
        UIUtils::SetUISprite(item.icon, PackSprite(pack->id));
        item.count->SetText(std::to_string(RewardOf(*pack).Count));
        item.cost->SetText(std::to_string(pack->cost));
        // For a first purchase exCount repeats the count: a pack of 600 reads "+600", which
        // matches the doubling to 1200 in onBuyGoldConfirmed.
        item.ex->SetActive(DataMgr::Instance().IsFirstMallBuyGold(pack->id));
        item.exCount->SetText("+" + item.count->GetText());
        tile.Get<ButtonObject>().SetOnClick([this, pack] { onBuyGoldClick(*pack); });
    });
}

// Draws one of three states: no running pass, running but unclaimed, running and claimed. It sets
// both the shown and the hidden parts, so it can run over an earlier drawing.
void UIMallView::SetGoldPass(const Shop& pass) {
    const MallItemBuyPass& panel = *goldReword;
    const std::int64_t secondsLeft = State().pass_expire_at - TimeHelper::TimestampSeconds();
    const bool active = secondsLeft > 0;
    const bool claimed = State().pass_status != 0;
    const ItemVO atOnce = RewardOf(pass);
    const ItemVO daily = RewardOf(pass, 1);

    for (const Ref<Text>& text : {panel.xuqi500, panel.xuqi3000, panel.lbDesc, panel.lbCount, panel.lbBtnBuyEx}) {
        text->Owner().SetActive(active);
    }
    panel.btnCount->Owner().SetActive(active);
    panel.lbDescCount->Owner().Parent()->SetActive(!active);
    panel.lbCount3000->Owner().Parent()->SetActive(!active);
    panel.lbTimer->Owner().Parent()->SetActive(active && claimed);

    // The total adds the immediate reward to thirty daily ones: 3000 at once and 500 a day give
    // 3000 + 30 * 500 = 18000.
    panel.lbDescCount->SetText(std::to_string(atOnce.Count + kPassDays * daily.Count));
    panel.lbDesc->SetText(fmt::format("仅剩{}天", secondsLeft / kSecondsPerDay));
    // With 200000 seconds left the text says 2 days, and the timer is set to 2 * 86400 = 172800
    // seconds before the end, which is 27200 seconds from now. On the last day the quotient is 0,
    // so the timer is set to the end itself.
    if (active) {
        // Shown again when a day of it has passed, and when it ends, so that the page stays true while it is open.
        const std::int64_t nextChange = State().pass_expire_at - secondsLeft / kSecondsPerDay * kSecondsPerDay;
        panel.lbDesc->Owner().GetOrAdd<UICountDown>().StartCountDown(nextChange, [this, &pass] { SetGoldPass(pass); });
    }
    panel.lbCount->SetText(std::to_string(daily.Count));
    panel.lbCount3000->SetText(std::to_string(atOnce.Count));
    panel.lbxuqi3000->SetText("立即领取");
    // The number and its label change roles together: the immediate amount while a pass runs,
    // otherwise the daily one. Both must keep the same condition.
    panel.lbCount500->SetText(std::to_string(active ? atOnce.Count : daily.Count));
    panel.lbxuqi500->SetText(active ? "立即领取" : "每日领取");

    auto& claimImage = panel.btnCount->Owner().Get<Image>();
    // Once claimed, the button loses its action and turns grey. The other branch has to set the
    // action and clear the material, because the same button is reused on a redraw.
    if (active && claimed) {
        panel.btnCount->RemoveOnClick();
        UIUtils::SetUIGray(claimImage);
        panel.lbTimer->Owner().Get<UICountDown>().StartCountDown(TimeHelper::GetNextDayUnixTimeSeconds(),
                                                                 [this] { on_gold_pass_expire_at(); });
    } else {
        panel.btnCount->SetOnClick([this, daily] { obGetRewardDailyClick(daily); });
        claimImage.SetMaterial(nullptr);
    }

    panel.lbBtnBuy->SetText(std::to_string(pass.cost));
    panel.btnBuy->SetOnClick([this, &pass] { onBuyPassClick(pass); });
    panel.btnFaq->SetOnClick([this, &pass] { onBuyPassFaqClick(pass); });
    UIUtils::SetUISprite(panel.btnBuy->Owner().Get<Image>(), active ? "zi-btn" : "yellow-btn");
}

void UIMallView::onBuyGoldClick(const Shop& shop) {
    ContextMgr::Instance().Open<UICashPonContext>(shop.cost, Bind([this, &shop] { onBuyGoldConfirmed(shop); }));
}

void UIMallView::onBuyGoldConfirmed(const Shop& shop) {
    ItemVO reward = RewardOf(shop);
    // The flag is read before the request goes out, so the popup's amount reflects the state
    // before this purchase.
    if (DataMgr::Instance().IsFirstMallBuyGold(shop.id)) reward.Count *= 2;
    APIMgr::Instance().buyShopItem(shop, Tell(*this, &UIMallView::onBuyGoldFinished));
    ContextMgr::Instance().Open<UIGetItemContext>(reward, GetItemFromType::Mall_Buy,
                                                  Tell(*this, &UIMallView::onBuyGoldPostFinished));
}

void UIMallView::onBuyPassClick(const Shop& pass) {
    ContextMgr::Instance().Open<UICashPonContext>(pass.cost,
                                                  Bind([this, &pass] { onBuyPassConfirmed(RewardOf(pass)); }));
}

void UIMallView::onBuyPassConfirmed(const ItemVO& item) {
    ContextMgr::Instance().Open<UIGetItemContext>(item, GetItemFromType::Mall_3000);
    APIMgr::Instance().buyPass(true, Tell(*this, &UIMallView::SetView));
}

void UIMallView::obGetRewardDailyClick(const ItemVO& item) {
    // The action is removed before the request is sent, so a second tap cannot claim again while
    // the reply is pending.
    goldReword->btnCount->RemoveOnClick();
    APIMgr::Instance().getMoneyPassReward(Tell(*this, &UIMallView::SetView));
    ContextMgr::Instance().Open<UIGetItemContext>(item, GetItemFromType::Mall_500);
}

void UIMallView::onBuyPassFaqClick(const Shop& pass) {
    const int atOnce = RewardOf(pass).Count;
    const int daily = RewardOf(pass, 1).Count;
    rtPassFaq->SetActive(true);
    // The box is first put back on the button and then shifted by 45 on both axes, so repeated
    // taps do not push it further away.
    rtPassFaq->SetPosition(goldReword->btnFaq->Owner().Position());
    rtPassFaq->SetAnchoredPosition(rtPassFaq->AnchoredPosition() + Vec2(45, 45));
    rtPassFaq->Get<Text>("Title").SetText("30天金币通行证");
    rtPassFaq->Get<Text>("Text").SetText(
        fmt::format("购买即可获得{0}金币，购买后可连续30天每天领取{1}金币。一共可领取{2}金币。"
                    "\n\n请记得每天前往商店领取，即可获得所有金币！如当天未登录游戏，金币将会消失，且无法找回。",
                    atOnce, daily, atOnce + kPassDays * daily));
}

void UIMallView::SetVipList() {
    SetVipList(Shop::VipMonthCard);
}

void UIMallView::SetVipList(const std::string& vipId) {
    const Shop* shop = ConfigMgr::Instance().Get<Shop>(vipId);
    if (!VipList || !shop) return;
    // The first child shows the monthly card and the second the yearly one; 1 - shown is the other
    // of the two.
    const int shown = vipId == Shop::VipYearCard ? 1 : 0;
    VipList->Child(1 - shown).SetActive(false);
    VipList->Child(shown).SetActive(true);
    OnSetVipListItem(*shop, VipList->Child(shown).Get<MallItem>());
    RebuildLayout(*VipList);
}

void UIMallView::OnSetVipListItem(const Shop& shop, MallItem& panel) {
    const std::int64_t end = DataMgr::Instance().Vip_endStamp;
    const bool active = end >= TimeHelper::TimestampSeconds();
    panel.lbName->SetText(shop.Name());
    panel.cost->SetText(std::to_string(shop.cost));
    panel.exCount->SetText(shop.Value1().value_or(""));
    panel.exCount->Owner().SetActive(panel.exCount->GetText() != panel.cost->GetText());
    panel.received->Get<Text>().SetText(i18n::_("shop_desc_" + shop.id));
    panel.count->SetText(active ? fmt::format("特权至  {}   续期", FormatVipDate(end))
                                : i18n::_("shop_days_" + shop.id));
    panel.btnExt->SetActive(active);
    UIUtils::SetUISprite(panel.btnExt->Parent()->Get<Image>(),
                         active || shop.id == Shop::VipYearCard ? "zi-btn" : "yellow-btn");
    panel.cost->Owner().Parent()->Get<ButtonObject>().SetOnClick([this, &shop] { onBuyVipListItemClick(shop); });
    panel.ex->Get<ButtonObject>().SetOnClick([this, &shop] { onVipListItemTabClick(shop); });
}

void UIMallView::onVipListItemTabClick(const Shop& shop) {
    SetVipList(shop.id == Shop::VipMonthCard ? Shop::VipYearCard : Shop::VipMonthCard);
}

void UIMallView::onBuyVipListItemClick(const Shop& shop) {
    Log::Warning("兑换vip{}", shop.Name());
    // The redraw takes its id from the shop it is handed, so that card is drawn even if the other
    // tab was opened meanwhile.
    const auto redraw = Bind([this](const Shop& bought) { SetVipList(bought.id); });
    ContextMgr::Instance().Open<UICashPonContext>(shop.cost, [&shop, redraw] { shop.BuyVipItem(redraw); });
}

}  // namespace Yoln
