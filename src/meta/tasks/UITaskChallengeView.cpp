/*
 * Shows the daily and chapter tasks as one scrolling list with a tab for each kind. A fetch fills
 * the shared store, PrepareData turns it into rows, and the list asks OnGetLoopListItem for the
 * items it needs. Claims and swaps go to the server and come back through Refresher, which
 * rebuilds the rows in place. Tabs and scrolling drive each other, so enableItemShowNav is
 * switched off while code, not the player, moves the list.
 */
#include "meta/tasks/UITaskChallengeView.h"

#include "core/config/records/Item.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "meta/shop/UICostPopContext.h"
#include "meta/tasks/ChallengeItems.h"
#include "meta/tasks/TaskWidgets.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/screens/ContextMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"

namespace Yoln {

using TaskType = TaskWeekly::TaskType;

namespace {

/// True too while its claim is unanswered.
bool IsClaimed(const std::string& week, const std::string& pos) {
    return std::ranges::any_of(DataMgr::Instance().weeklyTasks, [&](const TaskWeeklyVOPtr& task) {
        return task->WeeklyWeek() == week && task->task_pos == pos && task->received();
    });
}

}  // namespace

void UITaskChallengeView::Describe(Fields<UITaskChallengeView>& fields) {
    fields.Inherit<BaseView>()
        .Add("buttonback", &UITaskChallengeView::buttonback)
        .Add("title", &UITaskChallengeView::title)
        .Add("iconTitle", &UITaskChallengeView::iconTitle)
        .Add("weeklys", &UITaskChallengeView::weeklys)
        .Add("loopListView2", &UITaskChallengeView::loopListView2);
}

void UITaskChallengeView::OnCreate() {
    buttonback->SetOnClick([this] { CloseSelf(); });
    for (int tab = 0; tab < kKinds; ++tab) {
        // The tab's number doubles as the TaskType value, so the children of weeklys must stand in
        // the order of that enum.
        weeklys->Child(tab).Get<ButtonObject>().SetOnClick([this, tab] { OnWeeklyNavClick(tab); });
    }
    loopListView2->Init(0, [this](int index) { return OnGetLoopListItem(index); });
    loopListView2->Scroll().onValueChanged = [this](Vec2 position) { OnScrollRectValueChanged(position.y); };
    OnWeeklyNavSelect(0);
}

void UITaskChallengeView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    FetchTasks();
    TaskWidgets::CoverHomePage(true);
}

void UITaskChallengeView::Exit(const ContextPtr& context) {
    OneShotView::Exit(context);
    // The rows go before the count is set to 0, so an index asked for meanwhile gets no item.
    allTaskData.clear();
    loopListView2->SetCount(0, true);
    TaskWidgets::CoverHomePage(false);
}

void UITaskChallengeView::FetchTasks() {
    APIMgr::Instance().getAllTask(Bind([this] { OnGetTaskWeeklyFinished(); }));
}

// Used for a full fetch, which returns to the first tab; answers to claims go to OnRefreshTaskList
// instead. The click comes last because it searches the new rows.
void UITaskChallengeView::OnGetTaskWeeklyFinished() {
    PrepareData();
    loopListView2->SetCount(static_cast<int>(allTaskData.size()), true);
    InitTabsValueRange();
    OnWeeklyNavClick(0);
}

void UITaskChallengeView::OnRefreshTaskList() {
    // Scroll events raised by the new count would otherwise be judged by the tab ranges of the old
    // rows.
    enableItemShowNav = false;
    PrepareData();
    loopListView2->SetCount(static_cast<int>(allTaskData.size()), false);
    InitTabsValueRange();
    enableItemShowNav = true;
}

std::function<void()> UITaskChallengeView::Refresher() {
    return Bind([this] { OnRefreshTaskList(); });
}

void UITaskChallengeView::PrepareData() {
    const DataMgr& store = DataMgr::Instance();
    allTaskData.clear();
    for (int kind = 0; kind < kKinds; ++kind) {
        // The tasks are passed by value, so the filtering and sorting inside leave the store's
        // list as it is. Each kind adds at least its header, so the rows are not empty after this.
        AppendTaskGroup(allTaskData, store.GetTaskTypes(static_cast<TaskType>(kind)), store.weeklyTasks);
    }
}

Ref<ListItem> UITaskChallengeView::OnGetLoopListItem(int index) {
    if (index < 0 || index >= std::ssize(allTaskData)) return nullptr;
    const TaskData& row = allTaskData[index];
    if (row.IsTaskGroup()) return MakeHeader(row);

    ListItem& group = loopListView2->NewItem("ItemGroup");
    // A reused group still holds the cards of its former row; they are handed back before new ones
    // are attached.
    for (const Ref<Node>& card : group.Owner().Children()) loopListView2->Recycle(card->Get<ListItem>());
    MakeTaskCard(row).Owner().SetParent(group.Owner());
    if (row.Data2) MakeTaskCard(*row.Data2).Owner().SetParent(group.Owner());
    return group;
}

ListItem& UITaskChallengeView::MakeHeader(const TaskData& row) {
    const bool daily = row.Type() == TaskType::Daily;
    const bool locked = row.locked();
    // The daily header has one template whether locked or not, while a chapter has one for each
    // state.
    ListItem& item = loopListView2->NewItem(daily ? "Weekly" : locked ? "ChapterLocked" : "Chapter");
    Node& header = item.Owner();
    if (daily) {
        header.Get<ChallengeWeeklyView>().Show(
            *row.typeVO, [this](const std::string& amount) { OnClickWeeklyReceive(amount); }, [this] { FetchTasks(); });
    } else if (locked) {
        // In place, as the player may be looking at the chapter.
        header.Get<ItemWeeklyChallenge>().ShowLockedChapter(*row.typeVO,
                                                            [this] { APIMgr::Instance().getAllTask(Refresher()); });
    } else {
        // The week is captured by value because the row dies when the data is prepared again.
        header.Get<ChallengeChapterView>().Show(*row.typeVO,
                                                [this, week = row.week()] { OnClickChapterReceive(week); });
    }
    return item;
}

ListItem& UITaskChallengeView::MakeTaskCard(const TaskData& data) {
    const bool daily = data.Type() == TaskType::Daily;
    ListItem& item = loopListView2->NewItem(!daily ? "ChapterItem" : data.locked() ? "WeeklyLocked" : "WeeklyItem");
    auto& card = item.Owner().Get<ItemWeeklyChallenge>();
    const TaskWeeklyVO& task = *data.taskVO;
    const std::string& pos = task.task_pos;
    if (!daily) {
        // pos is a reference here, but the capture copies the string, so the click still works
        // after the task is replaced.
        card.ShowChapterTask(task, [this, week = data.week(), pos] { OnClickChapterItemReceive(week, pos); });
    } else if (data.locked()) {
        // A locked slot asks for its new task at once, while an open one goes through the cost
        // popup first.
        card.ShowLockedSlot(task, [this, pos] { OnConfirmChangeDailyTask(pos); });
    } else {
        card.ShowDailyTask(
            task, [this, pos] { OnClickWeeklyItem(pos); }, [this, pos] { OnClickWeeklyItemRefresh(pos); });
    }
    return item;
}

void UITaskChallengeView::OnClickWeeklyReceive(const std::string& amount) {
    if (UIUtils::IsOverClickInterval()) APIMgr::Instance().getDailyAmountReward(amount, Refresher());
}

void UITaskChallengeView::OnClickWeeklyItem(const std::string& pos) {
    // A card can still be on screen while its claim is unanswered; the check keeps a second click
    // from sending the claim again. Daily tasks are looked up under week "0".
    if (UIUtils::IsOverClickInterval() && !IsClaimed("0", pos)) APIMgr::Instance().finishDailyTask(pos, Refresher());
}

void UITaskChallengeView::OnClickChapterItemReceive(const std::string& week, const std::string& day) {
    if (!UIUtils::IsOverClickInterval() || IsClaimed(week, day)) return;
    APIMgr::Instance().finishWeeklyTask(week, day, Refresher());
}

void UITaskChallengeView::OnClickChapterReceive(const std::string& week) {
    if (UIUtils::IsOverClickInterval()) APIMgr::Instance().getChapterReward(week, Refresher());
}

void UITaskChallengeView::OnClickWeeklyItemRefresh(const std::string& pos) {
    if (!UIUtils::IsOverClickInterval()) return;
    ContextMgr::Instance().Open<UICostPopContext>(ItemVO{Item::Gold, TaskWeeklyVO::kSwapGold},
                                                  HomeBoxInfoVO(UICostPopContext::kRefreshTask),
                                                  Bind([this, pos] { OnConfirmChangeDailyTask(pos); }));
}

void UITaskChallengeView::OnConfirmChangeDailyTask(const std::string& pos) {
    APIMgr::Instance().changeDailyTask(pos, Refresher());
}

// Gives each kind a share of the scroll range from 1 at the top to 0 at the bottom, by its number
// of rows. With 10 rows, a first kind of 4 gets 1 to 0.6 and a second of 3 gets 0.6 to 0.3. The
// header counts as a row, and so does a pair of tasks.
void UITaskChallengeView::InitTabsValueRange() {
    constexpr float kBeyondTheEnds = 10;
    float upper = 1;
    for (int kind = 0; kind < kKinds; ++kind) {
        const auto rows = std::ranges::count(allTaskData, static_cast<TaskType>(kind), &TaskData::Type);
        tabValues[kind] = {upper, upper - static_cast<float>(rows) / static_cast<float>(allTaskData.size())};
        upper = tabValues[kind].lower;
    }
    // The outer ends are widened so that positions of exactly 0 or 1, or a little past them, still
    // fall within a tab.
    tabValues.front().upper = kBeyondTheEnds;
    tabValues.back().lower = -kBeyondTheEnds;
}

void UITaskChallengeView::OnWeeklyNavSelect(int tab) {
    for (int i = 0; i < kKinds; ++i) {
        const Color color = i == tab ? Color::White() : Color::FromRgba(0x808080FF);
        weeklys->Child(i).Get<Image>().SetColor(color);
    }
    lastTab = tab;
}

void UITaskChallengeView::OnWeeklyNavClick(int tab) {
    constexpr float kScrollSeconds = 0.35f;
    OnWeeklyNavSelect(tab);
    const auto header = std::ranges::find(allTaskData, static_cast<TaskType>(tab), &TaskData::Type);
    // Without a row of that kind, as before the first answer, only the highlight changes and
    // scrolling goes on choosing tabs.
    enableItemShowNav = header == allTaskData.end();
    if (enableItemShowNav) return;

    // Only a jump measures the rows on the way, and so tells where the header lies.
    Node& content = *loopListView2->Scroll().content;
    const Vec2 from = content.AnchoredPosition();
    loopListView2->JumpTo(static_cast<int>(header - allTaskData.begin()));
    const Vec2 to = content.AnchoredPosition();
    // Puts the list back where the player left it, so that the move to the header is seen as a
    // scroll.
    content.SetAnchoredPosition(from);
    // A quick second click would otherwise leave two tweens pulling at the same content.
    Tweens::Kill(content);
    Tweens::MoveAnchored(content, to, kScrollSeconds).OnComplete([this] {
        // The tween's last move is reported later in this frame, and must not choose another tab.
        CallLater(0, [this] { enableItemShowNav = true; });
    });
}

// Picks the tab to highlight from the rows in view. It only recolours the tabs and does not
// scroll.
void UITaskChallengeView::OnScrollRectValueChanged(float y) {
    constexpr float kAtRest = 0.001f;
    if (!enableItemShowNav) return;
    // The exchange stores the new position for the next event while giving back the old one.
    const bool moving = std::abs(y - std::exchange(lastScollValue, y)) > kAtRest;
    const auto shown = loopListView2->ShownItems();
    // In the middle of the range the choice waits until the list has nearly stopped; at either end
    // it is made at once.
    if ((moving && y > 0 && y < 1) || shown.empty()) return;

    const int rows = static_cast<int>(allTaskData.size());
    const int first = shown.front()->Index();
    const int last = shown.back()->Index();
    const int middle = first + (last - first) / 2;
    // With 20 rows and rows 4 to 8 in view, the middle is 6 and the value 1 - 0.3 = 0.7. The
    // middle row does not get as far as the ends of the list, so a visible first or last row sets
    // 1 or 0 directly.
    const float centre = last == rows - 1 ? 0
                         : first == 0     ? 1
                                          : 1 - static_cast<float>(middle) / static_cast<float>(rows);
    const auto range =
        std::ranges::find_if(tabValues, [&](const TabRange& tab) { return centre < tab.upper && tab.lower < y; });
    const int tab = static_cast<int>(range - tabValues.begin());
    // A tab equal to kKinds means that no range matched, and the highlight stays as it was.
    if (tab < kKinds && tab != lastTab) OnWeeklyNavSelect(tab);
}

}  // namespace Yoln
