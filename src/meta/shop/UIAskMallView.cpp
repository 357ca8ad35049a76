/*
 * Shows one section of the shop page as a popup, chosen by the context's AskType, and fills it
 * with the base view's page builders. Enter keeps the popup at scale 0 until the shop data is at
 * hand, and SetView then reveals it. Both buttons leave through HideAnim and OnHideAnimEnd, which
 * close the view, run onCancel if it was kept, and push the context's parent. A purchase does not
 * take that path and closes the popup through PendingClose.
 */
#include "meta/shop/UIAskMallView.h"

#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/shop/MallItems.h"
#include "meta/shop/PopupTweens.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

namespace {

using Section = UIAskMallContext::Section;

constexpr Color kRose = Color::FromRgba(0xFFDCDCFF);
constexpr float kGoldButtonHeight = 134;
constexpr float kPurpleButtonHeight = 155;

}  // namespace

void UIAskMallView::Describe(Fields<UIAskMallView>& fields) {
    fields.Inherit<UIMallView>().Add("btnCancel", &UIAskMallView::btnCancel).Add("btnClose", &UIAskMallView::btnClose);
}

void UIAskMallView::Enter(const ContextPtr& context) {
    // The base returns early for this view type, so it sets up neither the tabs nor the money
    // listener here.
    UIMallView::Enter(context);
    _hiding = false;
    btnCancel->SetOnClick([this] { onButtonCancelClick(); });
    btnClose->SetOnClick([this] { onButtonCloseClick(); });
    Owner().SetLocalScale(0);
    if (DataMgr::Instance().mallData) {
        SetView();
    } else {
        APIMgr::Instance().getUserShopInfo(Bind([this] { SetView(); }));
    }
    Dispatch(EventConst::HomeSceneShowUserInfo, false);
    // The first entry only sets the flag; later entries replay the entrance.
    if (std::exchange(isEntered, true)) ReplayChildTweens(Owner());
}

void UIAskMallView::SetView() {
    const Section section = ContextAs<UIAskMallContext>().AskType;
    const auto showFor = [section](Section own, std::initializer_list<Ref<Node>> nodes) {
        for (const Ref<Node>& node : nodes) node->SetActive(section == own);
    };
    Owner().SetLocalScale(1);
    showFor(Section::VipCards, {VipList});
    showFor(Section::CardPicks, {frame->Owner(), frameGroup});
    showFor(Section::Gold, {gold->Owner(), goldReword->Owner(), goldGroup});
    showFor(Section::ChestTickets, {boxCard->Owner(), boxGroup});
    rtPassFaq->SetActive(false);

    switch (section) {
        case Section::Gold: SetGoldPage(); return SetGiveUpButton("yellow-btn", kGoldButtonHeight, Color::White());
        case Section::ChestTickets: SetBoxCardPage(); return SetGiveUpButton("zi-btn", kPurpleButtonHeight, kRose);
        case Section::CardPicks:
            SetFramePage();
            return SetGiveUpButton("zi-btn", kPurpleButtonHeight, frame->Owner().Child(0).Get<Image>().GetColor());
        case Section::VipCards: SetVipList(); return SetGiveUpButton("zi-btn", kPurpleButtonHeight, kRose);
    }
}

void UIAskMallView::SetGiveUpButton(const char* sprite, float height, Color colour) {
    const auto& offer = ContextAs<UIAskMallContext>();
    Node& button = btnCancel->Owner();
    UIUtils::SetUISprite(button.Get<Image>(), sprite);
    button.SetSize({button.Size().x, height});
    button.Get<Image>().SetColor(colour);
    btnCancel->NormalColor = colour;
    btnCancel->PressColor = colour.WithAlpha(0.9f);
    button.Child(0).Get<Text>().SetText(offer.btnName.empty() ? "放弃够买" : offer.btnName);
    button.Child(1).Get<Text>().SetText(offer.btnDesc);
    button.Child(1).SetActive(!offer.btnDesc.empty());
}

void UIAskMallView::HideAnim(bool cancel) {
    // A second click while the popup is sliding out is ignored.
    if (std::exchange(_hiding, true)) return;
    // Closing, unlike giving up, must not run the callback, so it is dropped from the context
    // before OnHideAnimEnd reads it.
    if (!cancel) ContextAs<UIAskMallContext>().onCancel = {};
    bool moving = false;
    for (const Ref<Node>& child : Owner().Children()) {
        const auto* tween = child->TryGet<TweenPlayer>();
        if (!tween || tween->property != TweenPlayer::Property::Move) continue;
        const Vec3 end = tween->relative ? child->LocalPosition() + tween->to : tween->to;
        // Each moving child reports its end, but the first report closes the popup: with durations
        // of 0.2 and 0.3 it goes after 0.2, and the later call finds _hiding already false.
        Tweens::MoveLocal(*child, end, tween->duration).OnComplete(Bind([this] { OnHideAnimEnd(); }));
        moving = true;
    }
    // With nothing to wait for, no tween would ever report, so the popup closes right away.
    if (!moving) OnHideAnimEnd();
}

void UIAskMallView::OnHideAnimEnd() {
    if (!std::exchange(_hiding, false)) return;
    // A copy, because the callback and the parent are used after CloseSelf.
    const UIAskMallContext offer = ContextAs<UIAskMallContext>();
    CloseSelf();
    if (offer.onCancel) offer.onCancel();
    if (offer.parent) ContextMgr::Instance().Push(offer.parent);
}

}  // namespace Yoln
