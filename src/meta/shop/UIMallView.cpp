/*
 * Runs the scrolling shop page and keeps its tabs in step with the scroll position. Enter draws
 * the page from the shop state, fetches that state if there is none, and redraws through SetView
 * on the reply. A click on a tab scrolls to its section, while dragging picks the tab whose band
 * holds the position. Both rely on bands that are measured on demand and dropped whenever SetView
 * changes the page.
 */
#include "meta/shop/UIMallView.h"

#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "meta/shop/MallItems.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

constexpr int kEntryTab = 1;
constexpr Color kUnselectedTab{0.5f, 0.5f, 0.5f, 1};
constexpr float kScrollSeconds = 0.35f;
/// Further than the page can be dragged.
constexpr float kBeyondTheEnd = 10;

}  // namespace

void UIMallView::Describe(Fields<UIMallView>& fields) {
    fields.Inherit<BaseView>()
        .Add("iconTitle", &UIMallView::iconTitle)
        .Add("title", &UIMallView::title)
        .Add("userGold", &UIMallView::userGold)
        .Add("tabs", &UIMallView::tabs)
        .Add("frame", &UIMallView::frame)
        .Add("frameGroup", &UIMallView::frameGroup)
        .Add("gold", &UIMallView::gold)
        .Add("goldReword", &UIMallView::goldReword)
        .Add("goldGroup", &UIMallView::goldGroup)
        .Add("boxCard", &UIMallView::boxCard)
        .Add("boxGroup", &UIMallView::boxGroup)
        .Add("rtPassFaq", &UIMallView::rtPassFaq)
        .Add("btnClosePassFaq", &UIMallView::btnClosePassFaq)
        .Add("VipList", &UIMallView::VipList);
}

void UIMallView::OnCreate() {
    btnClosePassFaq->SetOnClick([this] { rtPassFaq->SetActive(false); });
    scrollRect = frame->Owner().FindInParents<ScrollView>();
    if (scrollRect) scrollRect->onValueChanged = [this](Vec2 position) { onScrollValueChanged(position); };
}

void UIMallView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    // The offer popup derives from this class and fills its own section, so everything below is
    // for the full page.
    if (context->ViewType != UiType::UIMallView) return;

    // Drawn before the first reply too, so that the template's blank tiles never show.
    SetView();
    if (!DataMgr::Instance().mallData) Reload();
    SetSelectTabs(kEntryTab);
    Dispatch(EventConst::HomeSceneShowUserInfo, false);
    for (const Ref<TweenPlayer>& anim : anims) {
        if (!anim) continue;
        anim->Rebuild();
        anim->Play();
    }
    // The list is filled after the loop, so the first entry replays nothing and later ones replay
    // what was found here.
    if (anims.empty()) anims = Owner().FindAllInChildren<TweenPlayer>();
    Listen(EventConst::UpdateUserBoxInfo, *this, [this] { UpdateUserBoxInfo(); });
}

void UIMallView::Exit(const ContextPtr& context) {
    Unlisten(EventConst::UpdateUserBoxInfo, *this);
    OneShotView::Exit(context);
}

const MallVO& UIMallView::State() {
    static const MallVO kEmpty;
    const MallVOPtr& state = DataMgr::Instance().mallData;
    return state ? *state : kEmpty;
}

std::function<void()> UIMallView::Tell(Ref<UIMallView> view, Step step) {
    return [view, step] {
        if (view) std::invoke(step, *view);
    };
}

void UIMallView::SetView() {
    SetFramePage();
    SetGoldPage();
    SetBoxCardPage();
    SetVipList();
    // New tiles can change the height of the page, so the bands are measured again when next
    // needed.
    indexScrollVlaues.reset();
}

void UIMallView::Reload() {
    APIMgr::Instance().getUserShopInfo(Tell(*this, &UIMallView::SetView));
}

void UIMallView::UpdateUserBoxInfo() {
    const std::string money = std::to_string(DataMgr::Instance().userInfo()->money);
    gold->lbCount->SetText(money);
    userGold->SetText(money);
}

void UIMallView::SetSelectTabs(int index) {
    for (int i = 0; i < kTabs; ++i) {
        Node& tab = tabs->Child(i);
        tab.Get<Image>().SetColor(i == index ? Color::White() : kUnselectedTab);
        tab.Get<ButtonObject>().SetOnClick([this, i] { OnClickTab(i); });
    }
}

void UIMallView::OnClickTab(int index) {
    SetSelectTabs(index);
    const float target = std::clamp(InitIndexScrollVlaue().at(index).lower, 0.0f, 1.0f);
    scrollRect->StopMovement();
    // An earlier tab's scroll may still be running and would pull the page towards its own target.
    Tweens::Kill(scrollRect);
    Tweens::Value(scrollRect, scrollRect->NormalizedPosition().y, target, kScrollSeconds, [this](float position) {
        scrollRect->SetVerticalPosition(position);
        // The tabs that the page passes on its way do not light up.
        _tabChosenAt = scrollRect->NormalizedPosition().y;
    });
}

auto UIMallView::InitIndexScrollVlaue() -> const std::array<Band, kTabs>& {
    if (indexScrollVlaues) return *indexScrollVlaues;
    // The sizes read below must be those of the current tiles, so the layout is brought up to date
    // first.
    RebuildLayout(*scrollRect->content);
    auto& bands = indexScrollVlaues.emplace(std::array<Band, kTabs>{});
    for (int i = 0; i < kTabs; ++i) {
        // A band reaches from its own section's position up to that of the section before: with
        // lower bounds of 1, 1, 0.6 and 0.2, a position of 0.5 selects tab 3. Tabs 0 and 1 share
        // VipList, which leaves tab 1 an empty band: it lights up on entry or by a click, not by
        // scrolling.
        bands[i] = {.upper = i == 0 ? kBeyondTheEnd : bands[i - 1].lower, .lower = GetIndexScrollVlaue(i)};
    }
    bands.back().lower = -kBeyondTheEnd;
    return bands;
}

float UIMallView::GetIndexScrollVlaue(int index) const {
    const std::array<Ref<Node>, kTabs> sections{VipList, VipList, frame->Owner(), gold->Owner(), boxCard->Owner()};
    const Node& section = *sections.at(index);
    const float page = scrollRect->content->Size().y;
    const float window = scrollRect->Viewport().Size().y;
    // A page that fits the window cannot scroll, and the divisor below would be zero or negative.
    if (page <= window) return 1;
    // With a page of 3000, a window of 1000 and a section 600 high at y -1500, this is (3000 -
    // 2200) / 2000 = 0.4. A section near the end can fall below 0, as with -0.2 at y -2700, which
    // OnClickTab clamps.
    return (page - std::abs(section.AnchoredPosition().y + section.Size().y / 2 - window)) / (page - window);
}

void UIMallView::onScrollValueChanged(Vec2 position) {
    constexpr float kRounding = 1e-4f;
    if (std::abs(position.y - _tabChosenAt) < kRounding) return;
    if (scrollRect->content->Size().y <= scrollRect->Viewport().Size().y) return;
    _tabChosenAt = position.y;
    const auto& bands = InitIndexScrollVlaue();
    for (int i = kTabs - 1; i >= 0; --i) {
        // Both bounds are exclusive, so a position exactly on one leaves the highlighted tab as it
        // is.
        if (bands[i].lower < position.y && position.y < bands[i].upper) return SetSelectTabs(i);
    }
}

}  // namespace Yoln
