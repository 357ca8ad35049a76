#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/tasks/TrackView.h"
#include "net/account/TaskRecords.h"

namespace Yoln {

/// The season pass: a level for every thousand gems, each with a free and a paid reward.
class UITaskPassedView final : public TrackView {
public:
    static void Describe(Fields<UITaskPassedView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnCreate() override;
    /// The header spans the page, as tall as its picture's shape makes it.
    void FitHeader();

    void SetView();
    void LoadLevels();
    void SetBasicInfo();
    void ShowSeasonEnd(std::int64_t endStamp);
    Ref<ListItem> onGetmListViewItem(int index);
    void onSetItemEmpty(Node& row);
    /// Puts each card in front of the line that leads down from it.
    void SortItemByItemIndex();
    void SliderGrowAnim();

    void OnClickFreeItem(int level);
    void OnClickRandomItem(int level) { OnClickFreeItem(level); }
    /// Offers the pass to a player who lacks it.
    void OnClickPayItem(int level);
    void OnRewardFinished();

    Ref<Image> iconTitle;
    /// When the season ends.
    Ref<Text> titleTip;
    Ref<Slider> mSlider;
    Ref<Text> mSliderValue;
    /// The present level.
    Ref<Text> numReward;
    Ref<RecyclingList> mListView;
    /// Optional parts of the header, which the page leaves as the template has them.
    Ref<Node> unlock, unlockNum, titleName, gensRoot, gen1, gen1Name, gen2, gen2Name;

    /// An empty record for the top row, then the levels.
    std::vector<TaskPassedVO> alldata;
    bool seasonPay = false;
};

}  // namespace Yoln
