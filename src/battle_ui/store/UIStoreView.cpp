/*
 * Runs the store screen: it draws the card pool of the local player's match record, the lock and
 * the odds, and turns taps into requests. Purchases and refreshes go through `_replies`, with one
 * callback for an answer and one for giving up. A purchase waits for the answer before the record
 * changes, whereas a refresh takes the money at once and `GiveBack` returns it on failure.
 * Successful answers are merged into the record and announced as `UserSynced`, which also redraws
 * the odds here. `_buying` holds the ids of cards whose purchase is unanswered.
 */
#include "battle_ui/store/UIStoreView.h"

#include "battle/BattleSimulator.h"
#include "battle/GameConf.h"
#include "battle/PendingReplies.h"
#include "battle/extra/ExtraModes.h"
#include "battle_ui/store/CardComponent.h"
#include "battle_ui/store/CardOdds.h"
#include "battle_ui/store/PriceComponent.h"
#include "core/config/ConfigMgr.h"
#include "core/config/records/Card.h"
#include "core/events/EventMgr.h"
#include "core/localize/UIText.h"
#include "core/localize/i18n.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "guide/GuideMgr.h"
#include "net/api/APIMgr.h"
#include "net/socket/Replies.h"
#include "ui/toasts/ToptipManager.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

// The `g` format drops trailing zeros, so 5 reads "5%" and 0.5 reads "0.5%".
void ShowRate(Text& text, float percent, bool pulsing) {
    text.SetText(fmt::format("{:g}%", percent));
    auto& group = text.Owner().GetOrAdd<CanvasGroup>();
    // An earlier pulse would go on, or leave a reduced alpha, so it is ended and reset before a
    // new one may start.
    Tweens::Kill(group);
    group.SetAlpha(1);
    if (pulsing) Tweens::Fade(group, 0.5f, 0.5f).SetLoops(Tween::kForever, Loop::Yoyo);
}

const char* ToastColorOf(int quality) {
    switch (quality) {
        case Card::QUALITY_GOLD: return "#FFC94A";
        case Card::QUALITY_PURPLE: return "#9274FF";
        case Card::QUALITY_BLUE: return "#3DA4FF";
        default: return "#FFFFFF";
    }
}

// Speaks up just when the match runs this mode and the bought card carries the buyer's lucky
// genre.
void AnnounceLuckyAward(const UserReply& reply) {
    const auto* mode = BattleSimulator::Instance().ExtraAs<Extra7>();
    const Card* card = ConfigMgr::Instance().Get<Card>(reply.confId);
    if (!mode || !card) return;
    const std::optional<std::string> lucky = mode->QueryLuckyGenre(reply.user->UserId);
    if (!lucky || !card->HasGenre(*lucky)) return;

    const i18n::Parameters parameters{
        {"0", fmt::format("<color={}>{}</color>", ToastColorOf(card->Quality), card->Name())},
        {"1", std::to_string(GameConf::Current().Extra7AwardMoney)}};
    ToptipManager::AddMessage(i18n::_("buyCardAward", "{0} +{1}", parameters));
}

}  // namespace

void UIStoreView::Describe(Fields<UIStoreView>& fields) {
    fields.Inherit<BaseView>()
        .Add("m_cards", &UIStoreView::m_cards)
        .Add("m_cardWidth", &UIStoreView::m_cardWidth)
        .Add("m_gap", &UIStoreView::m_gap)
        .Add("m_lock", &UIStoreView::m_lock)
        .Add("m_lockBg", &UIStoreView::m_lockBg)
        .Add("m_lockIcon", &UIStoreView::m_lockIcon)
        .Add("m_lockText", &UIStoreView::m_lockText)
        .Add("m_refresh", &UIStoreView::m_refresh)
        .Add("m_refreshPrice", &UIStoreView::m_refreshPrice)
        .Add("blueRate", &UIStoreView::blueRate)
        .Add("purpleRate", &UIStoreView::purpleRate)
        .Add("goldRate", &UIStoreView::goldRate);
}

void UIStoreView::OnCreate() {
    m_lock->SetOnClick([this] { ToggleLock(); });
    m_refresh->SetOnClick([this] { RefreshButtonOnClick(); });
    _replies = Owner().GetOrAdd<PendingReplies>();
    if (GuideMgr::Instance().IsGuide) CreateGuideOverlays();
}

void UIStoreView::Enter(const ContextPtr& context) {
    HidingView::Enter(context);
    m_refreshPrice->Refresh(GameConf::Current().CARD_REFRESH_MONEY);
    RefreshCards();
    RefreshLockButton();
    // Subscribed on entering and dropped in `Exit`, so a store that was left does not redraw.
    Listen(EventConst::RefreshStore, *this, [this] {
        RefreshCards();
        RefreshLockButton();
    });
    Listen(EventConst::UserSynced, *this, [this] { RefreshCardRate(); });
    if (GuideMgr::Instance().IsGuide) Listen(EventConst::Guide_RefreshCardPool, *this, [this] { RefreshPool(); });
}

void UIStoreView::Exit(const ContextPtr& context) {
    HidingView::Exit(context);
    Unlisten(EventConst::RefreshStore, *this);
    Unlisten(EventConst::UserSynced, *this);
    Unlisten(EventConst::Guide_RefreshCardPool, *this);
}

void UIStoreView::RefreshCards() {
    const UserVoPtr me = MyUser();
    const auto count = me ? std::ssize(me->CardPool) : 0;
    for (int i = 0; i < std::ssize(m_cards); ++i) {
        CardComponent& slot = *m_cards[i];
        slot.Owner().SetActive(i < count);
        if (i >= count) continue;
        FillSlot(slot, me->CardPool[i], !me->LockRefresh);
        slot.SetLocked(me->LockRefresh);
        // Centres the row on 0: four cards lie at -1.5, -0.5, 0.5 and 1.5 steps, five at -2 to 2.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        slot.Owner().SetAnchoredPosition({fromMiddle * (m_cardWidth + m_gap), 0});
    }
    // Without a pool there is nothing more to show.
    if (count == 0) return;
    RefreshCardRate();
    if (GuideMgr::Instance().IsGuide) PointAtAwaitedCard();
}

void UIStoreView::FillSlot(CardComponent& slot, CardBasePtr card, bool useEffect) {
    slot.SetCard(MyUser(), std::move(card), std::bind_front(&UIStoreView::CardOnClick, this), useEffect);
}

void UIStoreView::RefreshLockButton() {
    // The button names what a tap will do, not the present state: a locked pool offers "unlock".
    const bool locked = MyUser() && MyUser()->LockRefresh;
    UIUtils::SetUISprite(m_lockBg, locked ? "zi-btn" : "yellow-btn");
    UIUtils::SetUISprite(m_lockIcon, locked ? "unlock" : "lock");
    m_lockText->SetKey(locked ? "store_view_unlock" : "store_view_lock");
}

void UIStoreView::RefreshCardRate() {
    const CardOdds odds = CardOdds::Of(MyUser()->Genres, BattleSimulator::Instance().ExtraAs<Extra5>());
    ShowRate(*blueRate, odds.Blue(), false);
    // Purple pulses only while gold has no chance of its own, so the two never pulse together.
    ShowRate(*purpleRate, odds.purple, odds.gold <= 0 && odds.purple > 0);
    ShowRate(*goldRate, odds.gold, odds.gold > 0);
}

bool UIStoreView::CanPay(int price) const {
    if (MyUser()->Money >= price) return true;
    Dispatch(EventConst::FocusToMoney);
    Log::Info("No money");
    return false;
}

void UIStoreView::Merge(const UserVo& fresh) {
    MyUser()->SyncFrom(fresh, BattleSimulator::Instance().Status() == R::BattleStatus::Battle);
}

void UIStoreView::CardOnClick(const CardBasePtr& card) {
    GuideMgr& guide = GuideMgr::Instance();
    if (guide.IsGuide && !GuideAllowsBuying(*card)) return;
    if (_buying.contains(card->Id) || !CanPay(GameConf::CardPriceByQuality(card->Conf->Quality))) return;

    // The id stays in the set until the reply or the giving up, so a second tap on the same card
    // sends nothing.
    _buying.insert(card->Id);
    if (guide.IsGuide) {
        guide.BuyACard(*card);
        Dispatch(EventConst::Guide_LookAtMe, {});
    }
    // The id is copied, since the card may be gone from the pool by the time the reply comes.
    const auto bought = [this, cardId = card->Id](const UserReply& reply) { OnBought(cardId, reply); };
    const auto gaveUp = [this, cardId = card->Id] {
        _buying.erase(cardId);
        if (GuideMgr::Instance().IsGuide) GuideMgr::Instance().PurchaseAnswered();
        // Silence does not tell whether the card was bought, so the player's record is synced to
        // find out.
        BattleSimulator::Instance().SyncMyUser();
    };
    APIMgr::Instance().UserBuyCard(MyUser()->UserId, card->Id, _replies->Await(bought, gaveUp));
}

void UIStoreView::OnBought(const std::string& cardId, const UserReply& reply) {
    Dispatch(EventConst::FocusToMoney);
    // Freed before the result is looked at, so that a refused card can be tapped again.
    _buying.erase(cardId);
    if (GuideMgr::Instance().IsGuide) GuideMgr::Instance().PurchaseAnswered();
    if (!reply.success) {
        ToptipManager::AddRequestFailed();
        // A reply that cannot be read may hide a purchase that was made.
        if (!reply.IsRefusal()) BattleSimulator::Instance().SyncMyUser();
        return;
    }

    Merge(*reply.user);
    // If the reply reports a refresh, all slots are redrawn. Otherwise each slot is refilled
    // without a shake from its own card, looked up by id because the merge may have put new
    // records into the pool.
    if (reply.refreshed) {
        RefreshCards();
        RefreshLockButton();
    } else {
        for (const Ref<CardComponent>& slot : m_cards) {
            if (CardBasePtr card = MyUser()->QueryCardFromPool(slot->CardId())) FillSlot(*slot, std::move(card), false);
        }
    }
    Dispatch(EventConst::UserSynced, MyUser());
    AnnounceLuckyAward(reply);
}

void UIStoreView::RefreshButtonOnClick() {
    if (!GuideMgr::Instance().IsGuide || GuideAllowsRefresh()) RefreshPool();
}

void UIStoreView::RefreshPool() {
    const int price = GameConf::Current().CARD_REFRESH_MONEY;
    // An unanswered purchase refers to a card of the present pool, so the pool is not replaced
    // under it.
    if (!CanPay(price) || !_buying.empty()) return;

    UserVo& me = *MyUser();
    // Remembers what to restore, then pays ahead: with 10 in hand and a price of 2, a quick second
    // tap already sees 8.
    const Paid paid{price, me.LockRefresh};
    me.Money -= price;
    me.LockRefresh = false;
    RefreshLockButton();
    const auto refreshed = [this, paid](const UserReply& reply) { OnPoolRefreshed(paid, reply); };
    const auto gaveUp = [this, paid] {
        GiveBack(paid);
        BattleSimulator::Instance().SyncMyUser();
    };
    APIMgr::Instance().UserRefreshCardPool(me.UserId, _replies->Await(refreshed, gaveUp));
}

void UIStoreView::OnPoolRefreshed(const Paid& paid, const UserReply& reply) {
    if (!reply.success) {
        Log::Error("Refresh card pool: {}", reply.verdict);
        ToptipManager::AddRequestFailed();
        GiveBack(paid);
        if (!reply.IsRefusal()) BattleSimulator::Instance().SyncMyUser();
        return;
    }
    Merge(*reply.user);
    Dispatch(EventConst::UserSynced, MyUser());
    Dispatch(EventConst::FocusToMoney);
    // The lock button needs no redraw here, as the lock was already lifted when the request went
    // out.
    RefreshCards();
}

void UIStoreView::GiveBack(const Paid& paid) {
    UserVo& me = *MyUser();
    // Adds the price instead of restoring the old sum, which keeps money that came in meanwhile:
    // 10 - 2 + 3 becomes 13, not 10.
    me.Money += paid.price;
    me.LockRefresh = paid.wasLocked;
    RefreshLockButton();
}

void UIStoreView::ToggleLock() {
    if (GuideMgr::Instance().IsGuide) return;
    UserVo& me = *MyUser();
    me.LockRefresh = !me.LockRefresh;
    RefreshLockButton();
    // Sends the new state, not a toggle, and waits for no answer; the button has already changed.
    APIMgr::Instance().UserLockCardPool(me.UserId, me.LockRefresh);
    for (const Ref<CardComponent>& slot : m_cards) slot->SetLocked(me.LockRefresh);
}

}  // namespace Yoln
