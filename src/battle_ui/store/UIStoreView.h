#pragma once

#include <set>

#include "battle_ui/store/UIStoreContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
class CardComponent;
class PendingReplies;
class PriceComponent;
class UIText;
struct UserReply;

/// The local player's pool of cards, to buy from, refresh or lock. The server owns the pool and the money: each action
/// is one command, and the screen is redrawn from the record in its reply.
class UIStoreView final : public HidingView {
public:
    static void Describe(Fields<UIStoreView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnCreate() override;
    const UserVoPtr& MyUser() const { return ContextAs<UIStoreContext>().MyUser; }

    void RefreshCards();
    void FillSlot(CardComponent& slot, CardBasePtr card, bool useEffect);
    void RefreshLockButton();
    void RefreshCardRate();

    /// Points the player at their money when it is not enough.
    bool CanPay(int price) const;
    void Merge(const UserVo& fresh);
    void CardOnClick(const CardBasePtr& card);
    void OnBought(const std::string& cardId, const UserReply& reply);
    void RefreshButtonOnClick();
    /// What a refresh took as it was sent.
    struct Paid {
        int price;
        bool wasLocked;
    };
    void RefreshPool();
    void OnPoolRefreshed(const Paid& paid, const UserReply& reply);
    /// Gives back what a refresh that did not happen took: its price, and the lock that it lifted.
    void GiveBack(const Paid& paid);
    void ToggleLock();

    // UIStoreViewGuide.cpp: the tutorial's pointers, and the taps that it lets through.
    void CreateGuideOverlays();
    void PointAtCard(int slot);
    void PointAtRefresh(bool shown);
    void PointAtAwaitedCard();
    bool GuideAllowsRefresh() const;
    bool GuideAllowsBuying(const CardBase& card) const;

    std::vector<Ref<CardComponent>> m_cards;
    float m_cardWidth = 0;
    float m_gap = 0;
    Ref<ButtonObject> m_lock;
    Ref<Image> m_lockBg;
    Ref<Image> m_lockIcon;
    Ref<UIText> m_lockText;
    Ref<ButtonObject> m_refresh;
    Ref<PriceComponent> m_refreshPrice;
    Ref<Text> blueRate;
    Ref<Text> purpleRate;
    Ref<Text> goldRate;

    /// Ids of the cards whose purchase awaits its reply; each leaves with its reply or its give-up, whatever the store
    /// shows meanwhile.
    std::set<std::string> _buying;
    Ref<PendingReplies> _replies;

    Ref<Node> _thisIsStore;
    Ref<Node> _lookAtMe;
    Ref<Node> _lookRefreshButton;
    int _fingerIndex = -1;
    bool _guideStartByCard = false;
};

}  // namespace Yoln
