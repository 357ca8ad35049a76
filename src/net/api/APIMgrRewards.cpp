/*
 * Turns the reward texts of a reply into boxes, credits their contents to the stored account, and
 * then shows them to the player one screen at a time. `OnTaskReward` checks and converts the list,
 * `OnRewardBoxInfos` starts a routine with it, and that routine does the crediting before it opens
 * anything. Plain items come first in popups, merged by id, and chests with draws follow on their
 * own screen. The account change is announced when the last screen has closed.
 */
#include <nlohmann/json.hpp>

#include "home/box/UIOpenBoxContext.h"
#include "meta/rewards/UIGetItemContext.h"
#include "net/Saturating.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "net/api/JsonDataExtsions.h"
#include "ui/screens/ContextMgr.h"

namespace Yoln {

namespace {

constexpr double kPollSeconds = 0.1;

// The alternative held by the entry picks the store: hero and skill cards go to the card
// collections by id and count, anything else is changed as a user item.
void Credit(const BoxItem& entry) {
    DataMgr& store = DataMgr::Instance();
    const ItemVO item = ToItem(entry);
    if (std::holds_alternative<HomeHeroVO>(entry)) {
        store.ChangeHeroCard(item.Id, item.Count);
    } else if (std::holds_alternative<HomeSkillVO>(entry)) {
        store.ChangeSkillCard(item.Id, item.Count);
    } else {
        store.ChangeUserItem(item);
    }
}

/// One item for each id, in order of first appearance. Chests with draws show their own contents.
std::vector<ItemVO> PopupItems(const std::vector<HomeBoxInfoVOPtr>& boxes) {
    std::vector<ItemVO> merged;
    for (const HomeBoxInfoVOPtr& box : boxes) {
        if (box->IsBoxDraws()) continue;
        for (const BoxItem& entry : box->boxItems) {
            ItemVO item = ToItem(entry);
            // A negative hero count is raised to 0 before merging, so it cannot lower the sum of
            // the same hero from another box.
            if (IsHeroId(item.Id)) item.Count = std::max(item.Count, 0);
            if (const auto same = std::ranges::find(merged, item.Id, &ItemVO::Id); same != merged.end()) {
                // Two boxes holding 2 and 3 of the same id give one popup of 5.
                same->Count = SaturatingAdd(same->Count, item.Count);
            } else {
                merged.push_back(std::move(item));
            }
        }
    }
    return merged;
}

/// A screen that is still loading counts: a second push of it would be dropped.
bool IsShowing(UiType type) {
    const ContextMgr& screens = ContextMgr::Instance();
    return screens.ViewInOpenedList(type) || screens.ViewIsLoading(type);
}

// The wait comes before the check, so this takes at least one poll even when no popup is up.
Routine PopupClosed() {
    do {
        co_await Seconds(kPollSeconds);
    } while (IsShowing(UiType::UIGetItemView));
}

Routine ChestClosed() {
    do {
        co_await Seconds(kPollSeconds);
    } while (IsShowing(UiType::UIOpenBoxView) || IsShowing(UiType::UIOpenBoxResultView));
}

}  // namespace

void APIMgr::OnTaskReward(const Json& rs, std::optional<ItemVO> fromBox) {
    // A reward that cannot be read refuses the reply, so that the account is fetched instead of guessed.
    if (!rs.is_null() && !rs.is_array()) throw MalformedReply("the reward is not a list");
    std::vector<HomeBoxInfoVOPtr> boxes;
    // A null reward iterates as an empty list, so it yields no boxes and is not an error.
    for (const Json& text : rs) {
        if (text.is_structured()) throw MalformedReply("a reward is not a text");
        boxes.push_back(std::make_shared<HomeBoxInfoVO>(TextForm(text)));
    }
    OnRewardBoxInfos(std::move(boxes), std::move(fromBox), GetItemFromType::TaskReward);
}

void APIMgr::OnRewardBoxInfos(std::vector<HomeBoxInfoVOPtr> boxs, std::optional<ItemVO> fromBox,
                              GetItemFromType itemFromType) {
    StartRoutine(RewardBoxInfosRoutine(std::move(boxs), std::move(fromBox), itemFromType));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references would dangle at the first wait.
Routine APIMgr::RewardBoxInfosRoutine(std::vector<HomeBoxInfoVOPtr> boxs, std::optional<ItemVO> fromBox,
                                      GetItemFromType itemFromType) {
    // Chests with draws are credited here too. The screens below just display what the account
    // already holds.
    for (const HomeBoxInfoVOPtr& box : boxs) std::ranges::for_each(box->boxItems, Credit);

    for (const ItemVO& item : PopupItems(boxs)) {
        ContextMgr::Instance().Open<UIGetItemContext>(item, itemFromType);
        co_await PopupClosed();
    }
    // Another sequence's popup may be up.
    co_await PopupClosed();

    for (const HomeBoxInfoVOPtr& box : boxs) {
        if (!box->IsBoxDraws()) continue;
        ContextMgr::Instance().Open<UIOpenBoxContext>(box, fromBox);
        co_await ChestClosed();
    }
    DataMgr::AnnounceChange();
}

}  // namespace Yoln
