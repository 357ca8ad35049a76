/*
 * Asks the player to confirm a price, in a form that depends on the first item of the box: hero or
 * card fragments, an ordinary item, or a refresh service. Enter switches the matching nodes on,
 * lets the Show overload for the item's type fill them, and then shows the price. OnConfirm closes
 * the popup and runs onConfirm if the player holds enough; otherwise it pauses this popup and
 * pushes the shop offer for what is lacking. Resume enters again when the popup comes back.
 */
#include "meta/shop/UICostPopView.h"

#include "core/config/LevelUpUtils.h"
#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Item.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/shop/MallItems.h"
#include "meta/shop/PopupTweens.h"
#include "meta/shop/UIAskMallContext.h"
#include "net/account/DataMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/UICountDown.h"

namespace Yoln {

namespace {

constexpr Color kAffordable = Color::FromRgba(0xFAEE9BFF);
constexpr Color kTooDear = Color::FromRgba(0xFA6520FF);
// The levels at which fragments no longer lead to an upgrade: a hero at level 3 can still rise,
// one at level 4 cannot.
constexpr int kTopHeroLevel = 4;
constexpr int kTopCardLevel = 6;

// An id that is neither gold nor a chest ticket leads to the card picks.
UIAskMallContext::Section SectionSelling(std::string_view itemId) {
    using enum UIAskMallContext::Section;
    if (itemId == Item::ChestTicket) return ChestTickets;
    return itemId == Item::Gold ? Gold : CardPicks;
}

}  // namespace

void UICostPopView::Describe(Fields<UICostPopView>& fields) {
    fields.Inherit<BaseView>()
        .Add("userCash", &UICostPopView::userCash)
        .Add("title", &UICostPopView::title)
        .Add("btnCostText", &UICostPopView::btnCostText)
        .Add("desc", &UICostPopView::desc)
        .Add("lbTimer", &UICostPopView::lbTimer)
        .Add("descUper", &UICostPopView::descUper)
        .Add("button", &UICostPopView::button)
        .Add("btnCostIcon", &UICostPopView::btnCostIcon)
        .Add("iconRefresh", &UICostPopView::iconRefresh)
        .Add("itemFrame", &UICostPopView::itemFrame)
        .Add("item", &UICostPopView::item);
}

void UICostPopView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    const auto& offer = ContextAs<UICostPopContext>();
    Owner().Get<ButtonObject>().SetOnClick([this] { OnCancel(); });
    button->SetOnClick([this] { OnConfirm(); });
    userCash->SetText(std::to_string(DataMgr::Instance().userInfo()->money));

    // An empty box yields a default item, since calling front() on an empty list is undefined.
    const BoxItem first = offer.buyItem.HaveItemInBox() ? offer.buyItem.boxItems.front() : BoxItem();
    const std::string id = ToItem(first).Id;
    // The two flags give three forms: fragments show desc and itemFrame, an ordinary item shows
    // desc and item, and a refresh shows descUper and iconRefresh.
    const bool plain = id != UICostPopContext::kRefreshMall && id != UICostPopContext::kRefreshTask;
    const bool fragments = !std::holds_alternative<ItemVO>(first);
    UIUtils::SetShadowText(*title, plain ? "确认兑换" : "确认刷新");
    desc->Owner().SetActive(plain);
    descUper->Owner().SetActive(!plain);
    iconRefresh->Owner().SetActive(!plain);
    itemFrame->Owner().SetActive(fragments);
    item->Owner().SetActive(plain && !fragments);
    std::visit([this](const auto& offered) { Show(offered); }, first);
    ShowPrice(offer.costItem.Count);
}

void UICostPopView::Resume(const ContextPtr& context) {
    OneShotView::Resume(context);
    // Entering again rereads the player's money, so the total and the colour of the price are up
    // to date after gold has been bought.
    Enter(context);
    ReplayChildTweens(Owner());
}

void UICostPopView::Show(const HomeHeroVO& offered) {
    const HomeHeroVOPtr record = DataMgr::Instance().GetUserHeroFrame(offered.hero_id);
    // A hero without a record in the account counts as a default one. Without a config record, the
    // id serves as the name and the picture is left as it is.
    const HomeHeroVO owned = record ? *record : HomeHeroVO();
    const Hero* hero = offered.conf();
    ShowFragments(hero ? hero->Name() : offered.hero_id, offered.fragment, owned.fragment,
                  LevelUpUtils::GetUpgradeHeroStarCostFragment(owned.level + 1), owned.level < kTopHeroLevel);
    if (hero) ShowPicture("HeroIcon", hero->Icon, 1.9f);
}

void UICostPopView::Show(const HomeSkillVO& offered) {
    const HomeSkillVOPtr record = DataMgr::Instance().GetUserCardFrame(offered.skill_id);
    // As for heroes, a card that the player does not have yet is measured against a default
    // record.
    const HomeSkillVO owned = record ? *record : HomeSkillVO();
    const Card* card = offered.conf();
    ShowFragments(card ? card->Name() : offered.skill_id, offered.fragment, owned.fragment,
                  LevelUpUtils::GetUpgradeCardStarCostFragment(owned.level), owned.level < kTopCardLevel);
    if (card) ShowPicture("Card", card->Icon, 2.2f);
    itemFrame->icon->Owner().SetAnchoredPosition({0, 0});
}

void UICostPopView::Show(const ItemVO& offered) {
    // The service ids are dealt with before the config lookup, as they stand for no item. Of the
    // two, the shop refresh alone has a countdown.
    if (offered.Id == UICostPopContext::kRefreshMall) {
        return StartCountDown(*descUper, "刷新更换全部卡片精选\n亦或等待<color=#FFC94A>{0}</color>后自动刷新");
    }
    if (offered.Id == UICostPopContext::kRefreshTask) {
        return descUper->SetText("新的任务将替换当前任务\n当前任务的计数器将被清空");
    }
    const Item* record = offered.conf();
    desc->SetLiteral("兑换后会立即得到相应数量的" + (record ? record->Name() : offered.Id));
    item->count->SetText(fmt::format("x{}", offered.Count));
    if (record) UIUtils::SetUISprite(item->icon, record->icon);
}

void UICostPopView::ShowFragments(const std::string& name, int offered, int owned, int needed, bool canRise) {
    // The hint counts the fragments on offer, while the text shows those already owned: with 8
    // owned, 5 offered and 12 needed it reads 8/12 with the hint, as 13 is enough; with 3 offered
    // there is no hint.
    const bool enough = canRise && owned + offered >= needed;
    desc->SetLiteral(fmt::format("【{}】目前拥有{}/{}{}", name, owned, needed, enough ? "，兑换后可升级" : ""));
    itemFrame->count->SetText(std::to_string(offered));
    StartCountDown(*lbTimer, "");
}

void UICostPopView::ShowPicture(const char* atlas, const std::string& sprite, float scale) {
    const Ref<Image> icon = itemFrame->icon;
    icon->Owner().SetLocalScale(scale);
    // The native size depends on the sprite, so setting it is left to the callback. The callback
    // captures the image and not this view.
    UIUtils::SetSpriteFromAtlas(icon, atlas, sprite, {}, [icon] { icon->SetNativeSize(); });
}

void UICostPopView::ShowPrice(int price) {
    constexpr int kFreeFontSize = 50;
    btnCostIcon->Owner().SetActive(price > 0);
    if (price <= 0) return UIExtensions::SetText(*btnCostText, "免 费", kFreeFontSize);
    UIExtensions::SetNumber(*btnCostText, std::to_string(price));
    // Holding the exact price is enough, as in OnConfirm: for a price of 500, 500 in hand gives
    // kAffordable and 499 gives kTooDear.
    btnCostText->SetColor(DataMgr::Instance().userInfo()->money < price ? kTooDear : kAffordable);
}

// The popup has one UICountDown, so a call points it at a new text and replaces the earlier
// format. When last_time passes, the popup closes without running onCancel.
void UICostPopView::StartCountDown(Text& target, std::string format) {
    auto& timer = Owner().Get<UICountDown>();
    timer.countdown = target;
    timer.format = std::move(format);
    timer.StartCountDown(ContextAs<UICostPopContext>().buyItem.last_time, [this] { on_countdown_passed(); });
}

void UICostPopView::OnConfirm() {
    const UICostPopContext price = ContextAs<UICostPopContext>();
    if (DataMgr::Instance().GetUserItem(price.costItem.Id).Count >= price.costItem.Count) {
        CloseSelf();
        if (price.onConfirm) price.onConfirm();
        return;
    }
    const auto offer = std::make_shared<UIAskMallContext>(SectionSelling(price.costItem.Id));
    offer->onCancel = price.onCancel;
    // Giving up the offer runs onCancel and then pushes this parent: the one that the price names,
    // or else this popup itself, which is therefore paused and not closed.
    offer->parent = price.parent ? price.parent : Context;
    ContextMgr::Instance().Pause(price.ViewType, viewMode == Mode::Queue);
    ContextMgr::Instance().Push(offer);
}

void UICostPopView::OnCancel() {
    const auto onCancel = ContextAs<UICostPopContext>().onCancel;
    CloseSelf();
    if (onCancel) onCancel();
}

}  // namespace Yoln
