#pragma once

#include <array>

#include "engine/ui/RecyclingList.h"
#include "meta/tasks/TaskData.h"
#include "ui/screens/BaseView.h"

namespace Yoln {

class ButtonObject;

/// The daily tasks and the four weekly chapters in one list, which is rebuilt from `DataMgr` after every reply.
class UITaskChallengeView final : public OneShotView {
public:
    static void Describe(Fields<UITaskChallengeView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    static constexpr int kKinds = 5;

    /// The scroll positions between which a kind's rows lie; 1 is the top of the list.
    struct TabRange {
        float upper = 0;
        float lower = 0;
    };

    void OnCreate() override;
    void OnSlideFromScreenLeft() override { CloseSelf(); }

    void FetchTasks();
    void OnGetTaskWeeklyFinished();
    void OnRefreshTaskList();
    /// `OnRefreshTaskList` as the callback of a request.
    std::function<void()> Refresher();
    void PrepareData();
    Ref<ListItem> OnGetLoopListItem(int index);
    ListItem& MakeHeader(const TaskData& row);
    ListItem& MakeTaskCard(const TaskData& data);

    void OnClickWeeklyReceive(const std::string& amount);
    void OnClickWeeklyItem(const std::string& pos);
    void OnClickChapterItemReceive(const std::string& week, const std::string& day);
    void OnClickChapterReceive(const std::string& week);
    void OnClickWeeklyItemRefresh(const std::string& pos);
    void OnConfirmChangeDailyTask(const std::string& pos);

    void InitTabsValueRange();
    void OnWeeklyNavSelect(int tab);
    void OnWeeklyNavClick(int tab);
    void OnScrollRectValueChanged(float y);

    Ref<ButtonObject> buttonback;
    Ref<Text> title;
    Ref<Image> iconTitle;
    /// One tab for each kind of task.
    Ref<Node> weeklys;
    Ref<RecyclingList> loopListView2;

    std::vector<TaskData> allTaskData;
    std::array<TabRange, kKinds> tabValues;
    float lastScollValue = -10000;
    /// Whether the highlighted tab follows the scrolling.
    bool enableItemShowNav = false;
    int lastTab = 0;
};

}  // namespace Yoln
