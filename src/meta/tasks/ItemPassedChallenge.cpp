/*
 * Fills a season pass card in one of two ways: onSetItemPassed for an ordinary level with a free
 * and a paid reward, onSetItemRandom for the closing card. Both go through ShowLevel for the
 * progress line and the grey number, and both rebind their clicks, so a card can be filled again
 * for another level. SetRewardItem draws one reward and is run once for each track, with
 * TaskWidgets choosing which of the three images appears.
 */
#include "meta/tasks/ItemPassedChallenge.h"

#include "core/config/records/Card.h"
#include "core/config/records/Hero.h"
#include "core/config/records/Item.h"
#include "core/config/records/TaskPassed.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/util/UIUtils.h"

namespace Yoln {

using namespace TaskWidgets;

void ItemPassedChallenge::Describe(Fields<ItemPassedChallenge>& fields) {
    fields.Add("icon1", &ItemPassedChallenge::icon1)
        .Add("icon_hero1", &ItemPassedChallenge::icon_hero1)
        .Add("icon_skill1", &ItemPassedChallenge::icon_skill1)
        .Add("text1", &ItemPassedChallenge::text1)
        .Add("lbItemCount1", &ItemPassedChallenge::lbItemCount1)
        .Add("received1", &ItemPassedChallenge::received1)
        .Add("lock1", &ItemPassedChallenge::lock1)
        .Add("icon_mask1", &ItemPassedChallenge::icon_mask1)
        .Add("icon2", &ItemPassedChallenge::icon2)
        .Add("icon_hero2", &ItemPassedChallenge::icon_hero2)
        .Add("icon_skill2", &ItemPassedChallenge::icon_skill2)
        .Add("text2", &ItemPassedChallenge::text2)
        .Add("lbItemCount2", &ItemPassedChallenge::lbItemCount2)
        .Add("received2", &ItemPassedChallenge::received2)
        .Add("lock2", &ItemPassedChallenge::lock2)
        .Add("icon_mask2", &ItemPassedChallenge::icon_mask2)
        .Add("bgNum", &ItemPassedChallenge::bgNum)
        .Add("lbum", &ItemPassedChallenge::lbum)
        .Add("lineUP", &ItemPassedChallenge::lineUP);
}

void ItemPassedChallenge::onSetItemPassed(const TaskPassedVO& level, std::int64_t gems, bool seasonPay,
                                          Action claimFree, Action claimPaid) {
    SetRewardItem({icon1, icon_hero1, icon_skill1}, *text1, *lbItemCount1, level.conf()->RewardsFree());
    SetRewardItem({icon2, icon_hero2, icon_skill2}, *text2, *lbItemCount2, level.conf()->RewardsPay());
    ShowLevel(level, gems);
    lbum->SetText(level.Id);

    const bool reached = !level.locked();
    // The paid track needs the pass, a reached level and an unclaimed reward; the free track
    // leaves the same question to canReceive().
    const bool paidClaimable = seasonPay && reached && !level.receivedPay();
    lock1->SetActive(!reached);
    lock2->SetActive(!reached || !seasonPay);
    received1->SetActive(level.received());
    // A paid claim is marked only on a reached level, whatever receivedPay() says before that.
    received2->SetActive(reached && level.receivedPay());
    icon_mask1->SetActive(level.canReceive());
    icon_mask2->SetActive(paidClaimable);
    SetAction(*icon1->Owner().Parent(), level.canReceive(), std::move(claimFree));
    // Without the pass the click stays bound even on a locked level, so claimPaid also runs when
    // there is nothing to claim and has to cover that case.
    SetAction(*icon2->Owner().Parent(), paidClaimable || !seasonPay, std::move(claimPaid));
}

void ItemPassedChallenge::onSetItemRandom(const TaskPassedVO& level, std::int64_t gems, Action claim) {
    // Whole levels gathered past this one: 12500 gems at level 10 give 12 - 10 = 2. The result is
    // negative while the level is still ahead.
    const std::int64_t furtherLevels = gems / kGemsPerLevel - level.Level;
    ShowLevel(level, gems);
    SetAction(Owner(), level.canReceive(), std::move(claim));
    icon_mask1->SetActive(level.canReceive());
    // On this card lock1 appears when the reward can be claimed and more levels wait behind it,
    // unlike the ordinary card, where it marks a level not yet reached.
    lock1->SetActive(level.canReceive() && furtherLevels > 0);
    text2->SetText(std::to_string(furtherLevels));
}

void ItemPassedChallenge::ShowLevel(const TaskPassedVO& level, std::int64_t gems) {
    // Level 3 spans 2000 to 3000, so 2400 gems fill 40 percent of its line. The max keeps the
    // lower end from going below 0.
    const float goal = static_cast<float>(level.Level) * kGemsPerLevel;
    lineUP->SetRange(std::max(goal - kGemsPerLevel, 0.0f), goal);
    lineUP->SetValue(static_cast<float>(gems));
    SetGray(*bgNum, level.locked());
}

void ItemPassedChallenge::SetRewardItem(const RewardImages& images, Text& name, Text& count,
                                        const std::optional<HomeBoxInfoVO>& rewards) {
    constexpr int kNameSize = 40;
    constexpr int kAmountSize = 60;

    const auto reward = FirstItem(rewards);
    const ItemVO amount = reward ? ToItem(*reward) : ItemVO();
    const Item* item = amount.conf();
    ShowReward(images, reward);
    // The separate count is only for rewards without an item record, since a currency puts its
    // amount in the name's place.
    count.Owner().Parent()->SetActive(!item && amount.Count > 0);
    count.SetText(std::to_string(amount.Count));

    // The escaped id remains as the caption when no table knows the reward.
    std::string caption = Text::Escape(amount.Id);
    if (item) {
        const bool currency = item->IsGold() || item->IsGreenDiamond();
        // Has to follow ShowReward, which switches the outline off; placing a chest switches it on
        // again.
        PlaceItemIcon(*images.item, *item, currency ? Vec2(0, 40) : Vec2(10, 45), {0, 60});
        if (currency) return UIExtensions::SetNumber(name, std::to_string(amount.Count), kAmountSize);
        caption = item->Name();
    } else if (const auto* hero = reward ? std::get_if<HomeHeroVO>(&*reward) : nullptr; hero && hero->conf()) {
        // A hero with a count shows the bare name, and one without a count gets the word for
        // unlocking in front.
        caption = (amount.Count > 0 ? "" : "解锁") + hero->conf()->Name();
    } else if (const auto* card = reward ? std::get_if<HomeSkillVO>(&*reward) : nullptr; card && card->conf()) {
        caption = card->conf()->Name();
    }
    UIExtensions::SetText(name, caption, kNameSize);
}

}  // namespace Yoln
