#pragma once

#include <optional>

#include "core/Prelude.h"
#include "net/account/HomeBoxInfoVO.h"

namespace Yoln {

/// What the challenge page, the main line and the season pass have in common.
namespace TaskWidgets {

/// Moves the home scene up behind a page, or back.
void RaiseHomeScene(bool raised);
/// The same, and hides or shows the home battle page.
void CoverHomePage(bool covered);

void SetGray(Image& image, bool gray);
/// Binds the click, or leaves the button without an action.
void SetAction(Node& button, bool enabled, std::function<void()> action);

/// Shows the item's picture at its own size.
void SetItemIcon(Image& icon, const Item& item);
/// Puts an item's picture at that place and scale; a chest, which is drawn larger, at `chestPlace` and half its size.
void PlaceItemIcon(Image& icon, const Item& item, Vec2 place, Vec2 chestPlace, float scale = 1);
/// A chest's picture is outlined: it stands on a dark copy of itself, a little larger.
void OutlineChest(Image& icon, bool chest);

/// The three images of which one shows a reward. `hero` and `card` share a parent.
struct RewardImages {
    Ref<Image> item;
    Ref<Image> hero;
    Ref<Image> card;
};

/// Shows the image that suits the reward; none without a reward, or for an id that the tables lack.
void ShowReward(const RewardImages& images, const std::optional<BoxItem>& reward);
std::optional<BoxItem> FirstItem(const std::optional<HomeBoxInfoVO>& box);

}  // namespace TaskWidgets
}  // namespace Yoln
