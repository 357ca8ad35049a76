/*
 * Shared helpers that move the home scene, bind clicks and draw reward pictures for the task
 * pages. A reward passes from FirstItem to ShowReward, which clears all three images and then
 * fills at most one. Chests need more care: their outline copies the icon's sprite, place and
 * scale, so each helper that changes one of these brings the outline up to date afterwards.
 */
#include "meta/tasks/TaskWidgets.h"

#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Item.h"
#include "core/events/EventConst.h"
#include "core/events/EventMgr.h"
#include "engine/ui/Image.h"
#include "home/page/HomeEvents.h"
#include "home/page/Widgets.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

void TaskWidgets::RaiseHomeScene(bool raised) {
    constexpr float kRaisedBy = 0.4f;
    Dispatch(EventConst::HomeBattle_Y_Offset, raised ? kRaisedBy : 0.0f);
}

void TaskWidgets::CoverHomePage(bool covered) {
    Dispatch(evtUIHomeBattleView, !covered);
    RaiseHomeScene(covered);
}

namespace {

/// The dark copy behind an item's picture that the template may give it: "Icon" has "IconOutline" before it.
Image* OutlineOf(const Image& icon) {
    const Ref<Node> outline = icon.Owner().Parent()->Find(icon.Owner().name + "Outline");
    return outline ? outline->TryGet<Image>() : nullptr;
}

// Copies the icon's present state once, so it has to run again after each change. An icon at scale
// 0.5 gets an outline at 0.54. Icons without an outline, or with a hidden one, are left alone.
void FollowIcon(const Image& icon) {
    constexpr float kOutlineGrowth = 1.08f;
    Image* outline = OutlineOf(icon);
    if (!outline || !outline->Owner().IsActive()) return;
    outline->SetSprite(icon.GetSprite());
    outline->SetNativeSize();
    outline->Owner().SetAnchoredPosition(icon.Owner().AnchoredPosition());
    outline->Owner().SetLocalScale(icon.Owner().LocalScale() * kOutlineGrowth);
}

}  // namespace

void TaskWidgets::SetGray(Image& image, bool gray) {
    if (gray) return UIUtils::SetUIGray(image);
    image.SetMaterial(nullptr);
}

void TaskWidgets::SetAction(Node& button, bool enabled, std::function<void()> action) {
    if (enabled) return button.Get<ButtonObject>().SetOnClick(std::move(action));
    // A card that is filled again would otherwise keep the action of the level it showed before.
    button.Get<ButtonObject>().RemoveOnClick();
}

void TaskWidgets::SetItemIcon(Image& icon, const Item& item) {
    // The outline copies the sprite, so it is refreshed in the same callback that sizes the icon.
    const auto resize = icon.Bind([&icon] {
        icon.SetNativeSize();
        FollowIcon(icon);
    });
    if (const auto bundle = item.IconBundle()) return UIUtils::SetSprite(icon, *bundle, item.Icon(), {}, resize);
    UIUtils::SetUISprite(icon, item.Icon(), {}, resize);
}

void TaskWidgets::PlaceItemIcon(Image& icon, const Item& item, Vec2 place, Vec2 chestPlace, float scale) {
    constexpr float kChestScale = 0.5f;
    // An item whose icon has a bundle of its own is what counts as a chest here.
    const bool chest = item.IconBundle().has_value();
    icon.Owner().SetAnchoredPosition(chest ? chestPlace : place);
    icon.Owner().SetLocalScale(chest ? kChestScale : scale);
    // Comes last, so that the outline takes over the new place and scale.
    OutlineChest(icon, chest);
}

void TaskWidgets::OutlineChest(Image& icon, bool chest) {
    // Switched before FollowIcon, which skips an outline that is not active.
    if (Image* outline = OutlineOf(icon)) outline->Owner().SetActive(chest);
    FollowIcon(icon);
}

void TaskWidgets::ShowReward(const RewardImages& images, const std::optional<BoxItem>& reward) {
    const Ref<Node> frame = images.card->Owner().Parent();
    SetShown(false, {frame, images.item, images.hero, images.card});
    // A recycled card may still wait for the picture of the reward that it showed before.
    for (const Ref<Image>& image : {images.item, images.hero, images.card}) UIUtils::CancelSprite(*image);
    OutlineChest(*images.item, false);
    if (!reward) return;

    // A hero or card without a record falls through to the item lookup, and if that finds nothing
    // either, all images stay hidden.
    if (const auto* hero = std::get_if<HomeHeroVO>(&*reward); hero && hero->conf()) {
        UIUtils::SetSpriteFromAtlas(images.hero, "HeroIcon", hero->conf()->Icon, frame);
    } else if (const auto* card = std::get_if<HomeSkillVO>(&*reward); card && card->conf()) {
        UIUtils::SetSpriteFromAtlas(images.card, "Card", card->conf()->Icon, frame);
    } else if (const Item* item = ToItem(*reward).conf()) {
        SetItemIcon(*images.item, *item);
    }
}

std::optional<BoxItem> TaskWidgets::FirstItem(const std::optional<HomeBoxInfoVO>& box) {
    // An empty box gives the same result as no box, so front() is called only when there is an
    // item.
    return box && box->HaveItemInBox() ? std::optional(box->boxItems.front()) : std::nullopt;
}

}  // namespace Yoln
