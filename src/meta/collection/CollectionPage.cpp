/*
 * Gives the collection pages their entrance, their refilling and the handling of tile effects.
 * `Rebuild` empties `effectsBounds` and has the derived page fill itself; `MarkUpgradable`
 * collects the holders of the effects, and each scroll then shows or hides them by their place in
 * the viewport. `OnPause` stops all of this until the next `Rebuild`.
 */
#include "meta/collection/CollectionPage.h"

#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "core/resources/ResourceMgr.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/util/GameObjectUtils.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void CollectionPage::Describe(Fields<CollectionPage>& fields) {
    fields.Inherit<BaseView>()
        .Add("content", &CollectionPage::content)
        .Add("mScrollRect", &CollectionPage::mScrollRect);
}

void CollectionPage::CheckEffectOutBounds(const Node& viewport, const std::vector<Ref<Node>>& effects) {
    const Rect window = viewport.LocalRect();
    for (const Ref<Node>& effect : effects) {
        const Rect place = effect->RectIn(viewport);
        // Only the vertical extent counts. In a window from -300 to 300, an effect from 240 to 300
        // is shown and one from 250 to 310 is hidden.
        effect->SetActive(place.min.y >= window.min.y && place.max.y <= window.max.y);
    }
}

void CollectionPage::SlideIn(float fromX) {
    constexpr float kFadeSeconds = 1;
    // Finished, not just stopped: the panel's alpha is read below as its target, and a half-faded
    // value would stick.
    Tweens::Kill(Owner(), Finish::Yes);
    Owner().Stretch();
    Owner().SetAnchoredPosition({fromX, 0});
    const Sequence entry(Owner());
    entry.Append(Tweens::MoveAnchoredAxis(Owner(), 0, 0, kSlideSeconds));
    // The panel returns to its own alpha, the title to opaque.
    auto& panel = Owner().Get<Image>("Panel");
    auto& title = Owner().Get<Image>("crownTitle");
    // The list is built before the loop body runs, so the panel's alpha is read before it is set
    // to 0.
    for (const auto& [image, alpha] : {std::pair{&panel, panel.GetColor().a}, std::pair{&title, 1.0f}}) {
        image->SetColor(image->GetColor().WithAlpha(0));
        // Both fades start when the slide ends, at 0.35 seconds, and run until 1.35.
        entry.Insert(kSlideSeconds, Tweens::Fade(*image, alpha, kFadeSeconds));
    }
}

void CollectionPage::Rebuild() {
    // Emptied before filling, so that holders marked during `SetView` are not mixed with those of
    // the earlier tiles.
    effectsBounds.clear();
    SetView();
    Dispatch(EventConst::HomeSceneShowUserInfo, false);
    mScrollRect->onValueChanged = [this](Vec2) { OnScrollRectValueChanged(); };
    // By then the tiles have been laid out.
    CallLater(kSlideSeconds, [this] { OnScrollRectValueChanged(); });
}

void CollectionPage::OnPause() {
    // Also drops the check that `Rebuild` has scheduled, which would show the effects again under
    // the upgrade screen.
    CancelAllCalls();
    mScrollRect->onValueChanged = {};
    for (const Ref<Node>& effect : effectsBounds) effect->SetActive(false);
}

void CollectionPage::OnScrollRectValueChanged() const {
    CheckEffectOutBounds(mScrollRect->Viewport(), effectsBounds);
}

void CollectionPage::MarkUpgradable(Node& tile, bool upgradable) {
    const Ref<Node> holder = tile.Child("UPUP");
    if (!upgradable) return GameObjectUtils::DestroyChildren(*holder);
    effectsBounds.push_back(holder);
    ResourceMgr::Instance().Load<Template>("Prefabs/Effects/upupup", "upupup",
                                           Bind([this, holder](const TemplatePtr& effect) {
                                               // The load may finish after the page was rebuilt or
                                               // the tile was marked twice. The effect is made only
                                               // for a holder that is still listed and still empty.
                                               const bool wanted = std::ranges::count(effectsBounds, holder) > 0;
                                               if (effect && wanted && holder->ChildCount() == 0)
                                                   Instantiate(*effect, holder);
                                           }));
}

void EnableUpgradeButton(ButtonObject& button, const Text& countEx, bool enabled) {
    auto& image = button.Owner().Get<Image>();
    image.raycastTarget = enabled;
    // Clears an earlier grey first, so an enabled button gets its normal look back.
    image.SetMaterial(nullptr);
    if (!enabled) UIUtils::SetUIGray(image);
    countEx.Owner().Parent()->SetActive(enabled);
}

void ShowUpgradeExperience(Text& countEx, int experience) {
    countEx.SetText(fmt::format("+{}", experience));
    // This switches the label itself, while `EnableUpgradeButton` switches its parent; the label
    // is seen only when both are on.
    countEx.Owner().SetActive(experience > 0);
}

}  // namespace Yoln
