/*
 * Shows the main line as a list that begins with an empty row at the bottom, and keeps track of
 * the step where the account's experience now stands. Entering loads the steps, fills the list and
 * jumps to the step that matters most to the player. After a scroll, a claim or a reload, the
 * rows' drawing order and the indicators at the edges are worked out again from the rows then
 * shown. A claim marks its step at once and rebuilds the list shortly after the reply.
 */
#include "meta/tasks/UITaskView.h"

#include "core/config/records/MainLineTask.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "meta/tasks/ItemTask.h"
#include "meta/tasks/TaskWidgets.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"

namespace Yoln {

void UITaskView::Describe(Fields<UITaskView>& fields) {
    fields.Inherit<TrackView>()
        .Add("scrollView", &UITaskView::scrollView)
        .Add("rtMainExpUP", &UITaskView::rtMainExpUP)
        .Add("rtMainExpDown", &UITaskView::rtMainExpDown);
}

void UITaskView::OnCreate() {
    TrackView::OnCreate();
    scrollView->Scroll().onValueChanged = [this](Vec2) {
        SortLoopListSibling();
        CheckRTMainExpUPDown();
    };
}

void UITaskView::Enter(const ContextPtr& context) {
    TrackView::Enter(context);
    TaskWidgets::RaiseHomeScene(true);
    LoadTasks();
    // The row filler reads `allTasks`, so the steps are loaded before the list is set up.
    scrollView->Init(static_cast<int>(allTasks.size()), [this](int index) { return FillTaskItem(index); });
    JumpTo();
}

void UITaskView::Exit(const ContextPtr& context) {
    TrackView::Exit(context);
    allTasks.clear();
    TaskWidgets::RaiseHomeScene(false);
}

void UITaskView::LoadTasks() {
    allTasks = DataMgr::Instance().GetMainLineTasks();
    // This record has no `conf`, by which `FillTaskItem` knows to leave the bottom row as its
    // template has it. Real steps therefore start at index 1.
    allTasks.insert(allTasks.begin(), std::make_shared<MainLineTaskVO>());
}

Ref<ListItem> UITaskView::FillTaskItem(int index) {
    if (index < 0 || index >= std::ssize(allTasks)) return nullptr;
    const MainLineTaskVO& step = *allTasks[index];
    ListItem& item = scrollView->NewItem(ItemTask::TemplateOf(step));
    if (!step.conf) return item;

    auto& card = item.Owner().Get<ItemTask>();
    card.Show(step);
    const MainLineTaskVOPtr& next = step.NextTaskVO;
    // The line has to reach across to the next row, whose height depends on its template. The last
    // step has no next row and passes 0.
    card.SetExpLineUpAndBubble(step, next ? scrollView->TemplateSize(ItemTask::TemplateOf(*next)).y : 0);
    if (const Ref<Node> sign = item.Owner().Find("Card/Claim")) {
        const bool claimable = step.canReceive && !step.received && !step.conf->reward.empty();
        sign->SetActive(claimable);
        // Also called when there is nothing to claim, because a recycled row may still carry the
        // action of another step.
        TaskWidgets::SetAction(*sign->Parent(), claimable, [this, index] { OnTaskItemClick(index); });
    }
    return item;
}

void UITaskView::JumpTo() {
    const auto current = std::ranges::find_if(allTasks, [](const MainLineTaskVOPtr& step) {
        // Stops at the first step within reach that is unclaimed, the last one, or the frontier.
        // If steps 1 to 3 are claimed and lie behind the frontier while 4 waits to be claimed, the
        // list goes to 4.
        return step->canReceive && (!step->received || !step->NextTaskVO || ItemTask::IsFrontier(*step));
    });
    constexpr float kClearOfTheEdge = 430;
    if (current != allTasks.end()) scrollView->JumpTo(static_cast<int>(current - allTasks.begin()), kClearOfTheEdge);
    SortLoopListSibling();
    CheckRTMainExpUPDown();
    SliderGrowAnim();
}

void UITaskView::SliderGrowAnim() {
    std::vector<GrowingLine> lines;
    for (const Ref<ListItem>& item : scrollView->ShownItems()) {
        const Ref<ItemTask> card = item->Owner().Find<ItemTask>();
        // Rows without a card or with a hidden line have nothing to grow.
        if (!card || !card->lineUP->Owner().IsActive()) continue;
        lines.push_back({card->lineUP, {card->Bubble(), card->lbMainExp->Owner()}});
    }
    GrowLines(lines, {rtMainExpUP, rtMainExpDown});
}

void UITaskView::OnTaskItemClick(int index) {
    constexpr double kRebuildSeconds = 0.5;
    MainLineTaskVO& step = *allTasks.at(index);
    // The mark is set before the request goes out, so a second click on the same step ends here
    // and sends nothing.
    if (std::exchange(step.received, true)) return;
    APIMgr::Instance().FinishTask(step.conf->id, Bind([this](const HomeBoxInfoVOPtr&) {
                                      CallLater(
                                          kRebuildSeconds, [this] { UpdateTaskList(); }, "UpdateTaskList");
                                  }));
    SortLoopListSibling();
    CheckRTMainExpUPDown();
}

void UITaskView::UpdateTaskList() {
    LoadTasks();
    // The new count goes in after `LoadTasks`, as rows are filled from the new records.
    scrollView->SetCount(static_cast<int>(allTasks.size()), true);
    SortLoopListSibling();
    CheckRTMainExpUPDown();
}

void UITaskView::SortLoopListSibling() {
    // Places 0 to 3 stay with the siblings that come before the rows. Three rows shown get 4, 5
    // and 6, so a higher step is drawn over the line that rises to it from below.
    constexpr int kFirstPlace = 4;
    for (int place = kFirstPlace; const Ref<ListItem>& item : scrollView->ShownItems()) {
        item->Owner().SetSiblingIndex(place++);
    }
}

void UITaskView::CheckRTMainExpUPDown() {
    const auto frontier = std::ranges::find_if(allTasks, [](const auto& step) { return ItemTask::IsFrontier(*step); });
    const auto shown = scrollView->ShownItems();
    bool above = false;
    bool below = false;
    if (frontier != allTasks.end() && !shown.empty()) {
        const int index = static_cast<int>(frontier - allTasks.begin());
        // Indices grow upwards. With rows 3 to 9 shown, a frontier at 12 is above and one at 1 is
        // below.
        above = index > shown.back()->Index();
        below = index < shown.front()->Index();
        // A row can be shown while its bubble is already past an edge, so here the positions
        // decide in place of the indices. The bubble is hidden whenever an indicator stands in for
        // it.
        if (const Ref<ListItem> item = scrollView->ShownItem(index)) {
            Node& bubble = item->Owner().Get<ItemTask>().Bubble();
            above = bubble.Position().y > rtMainExpUP->Position().y;
            below = bubble.Position().y < rtMainExpDown->Position().y;
            bubble.SetActive(!above && !below);
        }
        for (const Ref<Node>& indicator : {rtMainExpUP, rtMainExpDown}) {
            indicator->Get<Text>("Points").SetText(std::to_string(ItemTask::PointsBeyond(**frontier)));
        }
    }
    // Without a frontier or any rows shown both are still false, and both indicators go.
    rtMainExpUP->SetActive(above);
    rtMainExpDown->SetActive(below);
}

}  // namespace Yoln
