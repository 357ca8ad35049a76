#pragma once

#include "meta/tasks/TaskWidgets.h"
#include "net/account/TaskRecords.h"

namespace Yoln {

/// The card of one level of the season pass. Fields that end in 1 are of the free track, and in 2 of the paid one.
class ItemPassedChallenge final : public Component {
public:
    using Action = std::function<void()>;

    static constexpr int kGemsPerLevel = 1000;

    static void Describe(Fields<ItemPassedChallenge>& fields);

    void onSetItemPassed(const TaskPassedVO& level, std::int64_t gems, bool seasonPay, Action claimFree,
                         Action claimPaid);
    /// The last card, which stands for every further level and has a free reward only.
    void onSetItemRandom(const TaskPassedVO& level, std::int64_t gems, Action claim);

    /// Leads to this level from the one before.
    Ref<Slider> lineUP;

private:
    static void SetRewardItem(const TaskWidgets::RewardImages& images, Text& name, Text& count,
                              const std::optional<HomeBoxInfoVO>& rewards);
    void ShowLevel(const TaskPassedVO& level, std::int64_t gems);

    Ref<Image> icon1, icon2;
    Ref<Image> icon_hero1, icon_hero2;
    Ref<Image> icon_skill1, icon_skill2;
    Ref<Text> text1, text2;
    Ref<Text> lbItemCount1, lbItemCount2;
    Ref<Node> received1, received2;
    Ref<Node> lock1, lock2;
    /// Shine on a reward that can be claimed.
    Ref<Node> icon_mask1, icon_mask2;
    Ref<Image> bgNum;
    Ref<Text> lbum;
};

}  // namespace Yoln
