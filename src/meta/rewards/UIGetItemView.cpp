/*
 * Fills the two reward popups, which share four texts, an icon and a button through RewardPopup.
 * UIGetItemView chooses by the item's id between a VIP card, hero or card fragments and a plain
 * item; fragments appear as a 3D card, the rest as a flat icon. UIGetGoldView skips that choice
 * and shows the words and currency its context carries. Both views call the base Enter before
 * reading their context.
 */
#include "meta/rewards/UIGetItemView.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Item.h"
#include "core/util/Strings.h"
#include "core/util/TimeHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/box/BoxComponent.h"
#include "home/box/BoxHost.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr const char* kCongratulations = "恭喜获得";

struct Wording {
    const char* title;
    const char* description;
};

// The reason matters for gold alone: Mall_Buy gives the purchase title, while TaskReward or
// BountyGold gives the reward title over the same description. An id without wording of its own
// gets the common title and an empty description.
Wording WordingFor(const std::string& itemId, GetItemFromType why) {
    if (itemId == Item::Gold) {
        if (why == GetItemFromType::Mall_3000) return {"30天金币通行证", "购买金币通行证后，立即获得30000金币"};
        if (why == GetItemFromType::Mall_500) return {"30天金币通行证", "金币通行证连续30天每天可领取5000金币"};
        return {why == GetItemFromType::Mall_Buy ? "购买成功" : "领取奖励", "金币用于在商店中兑换"};
    }
    if (itemId == Item::GreenDiamond) return {kCongratulations, "宝石累计提升赛季等级"};
    if (itemId == Item::ChestTicket) return {kCongratulations, "领取后立即得到相应数量的宝箱"};
    if (itemId == Item::RandomHero) return {kCongratulations, "在选择武将时使用道具更换选项"};
    return {kCongratulations, ""};
}

}  // namespace

void RewardPopup::Describe(Fields<RewardPopup>& fields) {
    fields.Inherit<BaseView>()
        .Add("icon", &RewardPopup::icon)
        .Add("btnGet", &RewardPopup::btnGet)
        .Add("title", &RewardPopup::title)
        .Add("lbName", &RewardPopup::lbName)
        .Add("count", &RewardPopup::count)
        .Add("desc", &RewardPopup::desc);
}

void RewardPopup::ShowTexts(const std::string& heading, const std::string& name, const std::string& amount,
                            const std::string& description) {
    UIUtils::SetShadowText(*title, heading);
    lbName->SetLiteral(name);
    count->SetText(amount);
    desc->SetText(description);
}

void UIGetItemView::Describe(Fields<UIGetItemView>& fields) {
    fields.Inherit<RewardPopup>().Add("renderImage", &UIGetItemView::renderImage);
}

void UIGetItemView::Enter(const ContextPtr& context) {
    RewardPopup::Enter(context);
    const auto& reward = ContextAs<UIGetItemContext>();
    // Both pictures start out of sight, so neither shows before the branch below has supplied it.
    renderImage->Owner().SetLocalScale(0);
    icon->Owner().SetActive(false);
    // The callback is copied into the handler, so running it after CloseSelf does not depend on
    // the context.
    btnGet->SetOnClick([this, postGet = reward.postGet] {
        CloseSelf();
        if (postGet) postGet();
    });
    if (reward.item.Id.starts_with("VIP_")) return ShowVipCard(reward.item);
    if (IsHeroId(reward.item.Id) || IsCardId(reward.item.Id)) return ShowFragments(reward.item);
    ShowItem(reward.item, reward.fromType);
}

void UIGetItemView::ShowVipCard(const ItemVO& item) {
    // The texts are packed into other_info, split at '_': "A_b_C_5_D" gives title A, sprite b,
    // name C, amount 5 and description D. A missing piece becomes an empty string, and the amount
    // is shown as written, without a plus sign.
    const auto part = [&](int index) { return Piece(item.other_info, '_', index).value_or(""); };
    ShowTexts(part(0), part(2), part(3), part(4));
    icon->Owner().SetLocalScale(1.5f);
    icon->Owner().SetAnchoredPosition({0, 150});
    UIUtils::SetUISprite(icon, part(1), {}, [image = icon] { image->SetNativeSize(); });
}

void UIGetItemView::ShowFragments(const ItemVO& item) {
    const ConfigMgr& tables = ConfigMgr::Instance();
    const bool known = tables.Get<Hero>(item.Id) || tables.Get<Card>(item.Id);
    // The 3D card bears the name; without one the id stands in for it.
    const std::string name = known ? "" : item.Id;
    // Cards are tested first, so a count of zero never turns one into a new hero. For a hero, zero
    // or less announces the hero itself instead of fragments.
    if (IsCardId(item.Id)) {
        ShowTexts(kCongratulations, name, "", "通过购买卡片碎片以达到相应的技能升级");
    } else if (item.Count <= 0) {
        ShowTexts("新英雄获得", name, "", "新英雄已经解锁 可在英雄中查看");
    } else {
        ShowTexts(kCongratulations, name, "", "通过购买英雄碎片以达到本英雄升级");
    }
    // An id found in neither table gets texts only, with its id as the name.
    if (known) StartRoutine(ShowCard(item));
}

// Takes the item by value because the routine goes on after its caller has returned. The box
// contents are parsed from "id:count", so five fragments of X are passed as "X:5".
Routine UIGetItemView::ShowCard(ItemVO item) {
    co_await TimeHelper::WFS_33;
    const HomeBoxInfoVO contents(fmt::format("{}:{}", item.Id, item.Count));
    renderImage->Create([items = contents.boxItems](BoxComponent& box) { box.ShowResult3D(items); });
}

void UIGetItemView::ShowItem(const ItemVO& item, GetItemFromType why) {
    const Item* record = item.conf();
    const Wording wording = WordingFor(item.Id, why);
    const std::string name = !record ? item.Id : record->IsGold() ? "金 币" : record->Name();
    ShowTexts(wording.title, name, fmt::format("+{}", item.Count), wording.description);
    // Without a record there is no icon to look up, so the icon stays hidden as Enter left it.
    if (!record) return;

    const auto nativeSize = [image = icon] { image->SetNativeSize(); };
    if (const auto bundle = record->IconBundle())
        return UIUtils::SetSprite(icon, *bundle, record->Icon(), {}, nativeSize);
    UIUtils::SetUISprite(icon, record->Icon(), {}, nativeSize);
}

void UIGetGoldView::Enter(const ContextPtr& context) {
    RewardPopup::Enter(context);
    const auto& reward = ContextAs<UIGetGoldContext>();
    UIUtils::SetUISprite(icon, reward.type == UIGetGoldContext::Currency::Gold ? "jinbi" : "lvzuan");
    ShowTexts(reward.title, reward.name, fmt::format("+{}", reward.count), reward.desc);
    btnGet->SetOnClick([this] { CloseSelf(); });
}

}  // namespace Yoln
