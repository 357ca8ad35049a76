/*
 * Draws the two pages paid in gold and takes a tap from the price question to the request. Card
 * picks come from the slots in State(), while ticket offers are built here from the number of
 * earlier purchases. Both go through AskPrice, whose confirmation calls a static method that holds
 * its own Ref to the view, so a purchase can go on when the page is gone. A picked slot is marked
 * as bought before the reply comes, and is set back if the purchase is refused.
 */
#include "meta/shop/UIMallView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Item.h"
#include "core/config/records/Shop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/rewards/UIGetItemContext.h"
#include "meta/shop/MallItems.h"
#include "meta/shop/UICostPopContext.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/UICountDown.h"

namespace Yoln {

// The goods that are paid in gold: the card picks and the chest tickets.

namespace {

constexpr std::int64_t kPicksLastSeconds = 86400;
constexpr int kFirstTicketPrice = 4000;
constexpr int kTicketPriceStep = 2000;
constexpr int kWordsFontSize = 36;
constexpr int kPriceFontSize = 46;

bool IsFree(const MallCardVO& slot) {
    return slot.pos == "1";
}

/// A price in gold as an item holds it: one beyond an `int` is beyond any purse, and is shown as the largest.
int HeldPrice(std::int64_t price) {
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

int RefreshPrice(const MallVO& state) {
    // The price asked for is that of the next refresh: with 2 stored in the state, it is the
    // third.
    return HeldPrice(MallVO::RefreshPrice(state.refresh_card_num + 1));
}

/// The slots whose goods are known, the free one first and the rest by size.
std::vector<MallCardVO> SlotsOnShow(const MallVO& state) {
    std::vector<MallCardVO> slots = state.card_list;
    // Dropping slots with an unknown id here is what lets SetFrameTile dereference its config
    // lookup without a check.
    std::erase_if(slots, [](const MallCardVO& slot) {
        auto& config = ConfigMgr::Instance();
        return slot.IsCard() ? !config.Get<Card>(slot.id) : !config.Get<Hero>(slot.id);
    });
    // False sorts before true, so the free slot leads: sizes 20, 5 and a free 50 come out as 50,
    // 5, 20. Slots of equal size keep their order from the state.
    std::ranges::stable_sort(slots, {}, [](const MallCardVO& slot) { return std::pair(!IsFree(slot), slot.num); });
    return slots;
}

void SetStatus(MallVO& state, const std::string& pos, int status) {
    // The slot is found by pos and not by index, since the tiles are shown in another order than
    // card_list. An unknown pos changes nothing.
    const auto slot = std::ranges::find(state.card_list, pos, &MallCardVO::pos);
    if (slot != state.card_list.end()) slot->status = status;
}

void ShowPrice(const MallItem& tile, const MallCardVO& slot) {
    const auto showIcon = [icon = tile.costIcon](const char* sprite, float scale) {
        icon->Owner().SetLocalScale(scale);
        UIUtils::SetUISprite(icon, sprite, {}, [icon] { icon->SetNativeSize(); });
    };
    tile.costIcon->Owner().SetActive(slot.Received() || !IsFree(slot));
    if (slot.Received()) {
        showIcon("duigou", 1);
        UIExtensions::SetText(*tile.cost, IsFree(slot) ? "  已领取" : "  已购买", kWordsFontSize);
    } else if (IsFree(slot)) {
        UIExtensions::SetText(*tile.cost, " 免 费", kWordsFontSize);
    } else {
        showIcon("gold_coin", 0.65f);
        UIExtensions::SetNumber(*tile.cost, std::to_string(slot.price), kPriceFontSize);
    }
}

void AskPrice(int price, std::string goods, std::int64_t until, std::function<void()> confirmed) {
    HomeBoxInfoVO box(std::move(goods));
    box.last_time = until;
    ContextMgr::Instance().Open<UICostPopContext>(ItemVO{Item::Gold, price}, std::move(box), std::move(confirmed));
}

Shop TicketOffer(const char* id, int tickets, int boughtBefore) {
    Shop offer;
    offer.id = id;
    // The whole batch is priced at the current step: 3 tickets after 2 earlier purchases cost 3 *
    // (4000 + 2 * 2000) = 24000. The product is made in 64 bits, so that HeldPrice can cap it
    // before it becomes an int.
    offer.cost = HeldPrice(tickets * (kFirstTicketPrice + std::int64_t{kTicketPriceStep} * boughtBefore));
    offer.reward = fmt::format("{}:{}", Item::ChestTicket, tickets);
    return offer;
}

}  // namespace

void UIMallView::SetFramePage() {
    const MallVO& state = State();
    frame->lbName->SetText("卡片精选");
    frame->lbDesc->SetText("每日24:00点自动刷新卡片");
    frame->lbTimer->Owner().Get<UICountDown>().StartCountDown(state.refresh_at + kPicksLastSeconds,
                                                              [this] { On_card_refresh_at(); });
    frame->btnCount->SetOnClick([this] { onRefreshFramesClick(); });
    frame->lbCount->SetText(std::to_string(RefreshPrice(state)));
    GameObjectUtils::FillChildren(*frameGroup, SlotsOnShow(state),
                                  [this](const MallCardVO& slot, Node& tile) { SetFrameTile(slot, tile); });
}

void UIMallView::SetFrameTile(const MallCardVO& slot, Node& tile) {
    const auto& item = tile.Get<MallItem>();
    // Both faces are searched with inactive nodes included, because a reused tile has one of them
    // switched off from its last drawing.
    const auto cardFace = tile.FindInChildren<CardSkillItem>(Search::IncludeInactive);
    const auto heroFace = tile.FindInChildren<CardHeroItem>(Search::IncludeInactive);
    cardFace->Owner().SetActive(slot.IsCard());
    heroFace->Owner().SetActive(!slot.IsCard());
    if (slot.IsCard()) {
        cardFace->SetOnMall(*ConfigMgr::Instance().Get<Card>(slot.id), slot);
    } else {
        heroFace->SetOnMall(*ConfigMgr::Instance().Get<Hero>(slot.id), slot);
    }
    (slot.IsCard() ? item.received : heroFace->locked)->SetActive(slot.Received());
    ShowPrice(item, slot);
    // The slot is copied into the handler, as the list from SlotsOnShow is gone once the page is
    // filled.
    tile.Get<ButtonObject>().SetOnClick([this, slot] { onBuyCardItemClick(slot); });
}

void UIMallView::onBuyCardItemClick(const MallCardVO& slot) {
    // The tile is redrawn only with the reply, so the state may know better.
    const MallVO& state = State();
    const auto current = std::ranges::find(state.card_list, slot.pos, &MallCardVO::pos);
    if (current == state.card_list.end() || current->Received()) return;
    AskPrice(IsFree(slot) ? 0 : slot.price, fmt::format("{}:{}", slot.id, slot.num),
             state.refresh_at + kPicksLastSeconds, std::bind_front(onBuyCardItemConfirm, Ref<UIMallView>(this), slot));
}

void UIMallView::onBuyCardItemConfirm(Ref<UIMallView> view, const MallCardVO& slot) {
    const MallVOPtr state = DataMgr::Instance().mallData;
    // The mark is set before the request, so another tap meets the Received() check in
    // onBuyCardItemClick. The slot passed in is a copy that still holds the earlier status, which
    // the callback uses to set it back.
    SetStatus(*state, slot.pos, 1);
    APIMgr::Instance().buyCard(slot.pos, [view, state, slot] {
        // A purchase replaces the state, so this shows only after a refusal.
        SetStatus(*state, slot.pos, slot.status);
        if (view) view->onBuyFrameFinished();
    });
    ContextMgr::Instance().Open<UIGetItemContext>(ItemVO{slot.id, slot.num}, GetItemFromType::Mall_Buy,
                                                  Tell(view, &UIMallView::onBuyFramePostFinished));
}

void UIMallView::onRefreshFramesClick() {
    AskPrice(RefreshPrice(State()), UICostPopContext::kRefreshMall, State().refresh_at + kPicksLastSeconds,
             std::bind_front(onRefreshFramesConfirm, Ref<UIMallView>(this)));
}

void UIMallView::onRefreshFramesConfirm(Ref<UIMallView> view) {
    APIMgr::Instance().refreshCard(Tell(view, &UIMallView::SetView));
}

void UIMallView::SetBoxCardPage() {
    boxCard->lbCount->SetText(std::to_string(DataMgr::Instance().GetUserItem(Item::ChestTicket).Count));
    // Each offer is priced from its own counter, so earlier purchases of single tickets do not
    // enter the price of three.
    const std::array offers{TicketOffer("0", 1, State().buy_one_bt), TicketOffer("1", 3, State().buy_three_bt)};
    GameObjectUtils::FillChildren(*boxGroup, offers, [this](const Shop& offer, Node& tile) {
        const auto& item = tile.Get<MallItem>();
        item.cost->SetText(std::to_string(offer.cost));
        // Reward1() can be dereferenced because TicketOffer always writes the reward as
        // "id:count". The handler below copies the offer, which lives only in this local array.
        item.count->SetText(fmt::format("x{}", offer.Reward1()->Count));
        tile.Get<ButtonObject>().SetOnClick([this, offer] { onBuyBoxCardItemClick(offer); });
    });
}

void UIMallView::onBuyBoxCardItemClick(const Shop& offer) {
    AskPrice(offer.cost, offer.reward, 0, std::bind_front(onBuyBoxCardItemConfirm, Ref<UIMallView>(this), offer));
}

void UIMallView::onBuyBoxCardItemConfirm(Ref<UIMallView> view, const Shop& offer) {
    // The popup opens before the request is sent, so the tickets are shown without waiting for the
    // reply. The popup and the reply report to different methods.
    ContextMgr::Instance().Open<UIGetItemContext>(*offer.Reward1(), GetItemFromType::Mall_Buy,
                                                  Tell(view, &UIMallView::onBuyBoxTicketPostFinished));
    APIMgr::Instance().buyBoxTicket(offer, Tell(view, &UIMallView::onBuyBoxTicketFinished));
}

}  // namespace Yoln
