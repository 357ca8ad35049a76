#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "meta/shop/UIMallContext.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;
struct ItemVO;
struct MallCardVO;
class MallItem;
class MallItemBuyPass;
class MallItemHeader;
struct MallVO;
struct Shop;

/// The shop: VIP cards, the day's card picks, gold and chest tickets on one scrolling page.
class UIMallView : public OneShotView {
public:
    static void Describe(Fields<UIMallView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

protected:
    // A purchase is "finished" when its reply has been handled, and "post finished" when its reward popup has gone.
    virtual void onBuyGoldPostFinished() {}
    virtual void onBuyGoldFinished() { SetView(); }
    virtual void onBuyBoxTicketPostFinished() {}
    virtual void onBuyBoxTicketFinished() { SetView(); }
    virtual void onBuyFramePostFinished() {}
    virtual void onBuyFrameFinished() { SetView(); }

    void SetFramePage();
    void SetGoldPage();
    void SetBoxCardPage();
    void SetVipList();

    Ref<MallItemHeader> frame, gold, boxCard;
    Ref<MallItemBuyPass> goldReword;
    Ref<Node> frameGroup, goldGroup, boxGroup, VipList, rtPassFaq;

private:
    static constexpr int kTabs = 5;

    /// The normalised scroll positions between which a tab is highlighted.
    struct Band {
        float upper = 0;
        float lower = 0;
    };

    /// The shop state; an empty one while it has not been fetched.
    static const MallVO& State();

    void OnCreate() override;
    void SetView();
    void Reload();
    void UpdateUserBoxInfo();

    void SetSelectTabs(int index);
    void OnClickTab(int index);
    const std::array<Band, kTabs>& InitIndexScrollVlaue();
    float GetIndexScrollVlaue(int index) const;
    void onScrollValueChanged(Vec2 position);

    // The offer popup may be gone by the time that a price is confirmed, as when the player bought gold to pay it. So
    // the confirmations of gold prices are static, and tell `view` only if it still exists.
    using Step = void (UIMallView::*)();
    static std::function<void()> Tell(Ref<UIMallView> view, Step step);

    void SetFrameTile(const MallCardVO& slot, Node& tile);
    void onBuyCardItemClick(const MallCardVO& slot);
    static void onBuyCardItemConfirm(Ref<UIMallView> view, const MallCardVO& slot);
    void onRefreshFramesClick();
    static void onRefreshFramesConfirm(Ref<UIMallView> view);
    void On_card_refresh_at() { Reload(); }

    void SetGoldPass(const Shop& pass);
    void onBuyGoldClick(const Shop& shop);
    void onBuyGoldConfirmed(const Shop& shop);
    void onBuyPassClick(const Shop& pass);
    void onBuyPassConfirmed(const ItemVO& item);
    void obGetRewardDailyClick(const ItemVO& item);
    void onBuyPassFaqClick(const Shop& pass);
    void on_gold_pass_expire_at() { Reload(); }

    void onBuyBoxCardItemClick(const Shop& offer);
    static void onBuyBoxCardItemConfirm(Ref<UIMallView> view, const Shop& offer);

    void SetVipList(const std::string& vipId);
    void OnSetVipListItem(const Shop& shop, MallItem& panel);
    void onVipListItemTabClick(const Shop& shop);
    void onBuyVipListItemClick(const Shop& shop);

    Ref<Image> iconTitle;
    Ref<Text> title, userGold;
    Ref<Node> tabs;
    Ref<ButtonObject> btnClosePassFaq;
    /// Absent in the offer popup.
    Ref<ScrollView> scrollRect;
    std::vector<Ref<TweenPlayer>> anims;
    std::optional<std::array<Band, kTabs>> indexScrollVlaues;
    /// Where the page was when its tab was last chosen; the scroll view also reports mere changes of size.
    float _tabChosenAt = 1;
};

}  // namespace Yoln
