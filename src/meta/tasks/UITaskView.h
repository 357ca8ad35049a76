#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/tasks/TrackView.h"
#include "net/account/TaskRecords.h"

namespace Yoln {

/// The main line: its steps from the bottom up, and how far the account's experience has come.
class UITaskView final : public TrackView {
public:
    static void Describe(Fields<UITaskView>& fields);

    void Enter(const ContextPtr& context) override;
    void Exit(const ContextPtr& context) override;

private:
    void OnCreate() override;

    void LoadTasks();
    Ref<ListItem> FillTaskItem(int index);
    void JumpTo();
    void SliderGrowAnim();
    void OnTaskItemClick(int index);
    void UpdateTaskList();

    /// Puts each card in front of the line that leads up to it.
    void SortLoopListSibling();
    /// Shows the progress at the top or bottom edge while its bubble is scrolled out that way.
    void CheckRTMainExpUPDown();

    Ref<RecyclingList> scrollView;
    Ref<Node> rtMainExpUP;
    Ref<Node> rtMainExpDown;

    /// An empty record for the bottom row, then the steps.
    std::vector<MainLineTaskVOPtr> allTasks;
};

}  // namespace Yoln
