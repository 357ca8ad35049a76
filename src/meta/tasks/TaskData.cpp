/*
 * Builds the challenge page's rows, one kind of task at a time, and tells whether a row is locked:
 * a header by its opening time, a task by its status.
 */
#include "meta/tasks/TaskData.h"

#include <algorithm>

#include "core/util/TimeHelper.h"

namespace Yoln {

bool TaskData::locked() const {
    return typeVO ? TimeHelper::TimestampSeconds() < typeVO->stampSecond : taskVO->status == TaskStatus::kLocked;
}

void AppendTaskGroup(std::vector<TaskData>& rows, TaskTypeVO kind, std::vector<TaskWeeklyVOPtr> tasks) {
    const TaskWeekly::TaskType type = kind.taskType;
    TaskData& header = rows.emplace_back();
    header.groupId = static_cast<int>(type);
    header.typeVO = std::move(kind);
    if (type != TaskWeekly::TaskType::Daily && header.locked()) return;

    std::erase_if(tasks, [&](const TaskWeeklyVOPtr& task) { return task->taskType() != type || task->received(); });
    // Tasks with equal positions keep their order.
    if (type == TaskWeekly::TaskType::Daily) std::ranges::stable_sort(tasks, {}, &TaskWeeklyVO::task_position);
    for (const TaskWeeklyVOPtr& task : tasks) {
        TaskData& last = rows.back();
        // A header or a full row makes the task start a new row, so five tasks fill rows of 2, 2
        // and 1.
        TaskData& place =
            last.IsTaskGroup() || last.Data2 ? rows.emplace_back() : *(last.Data2 = std::make_shared<TaskData>());
        place.taskVO = task;
    }
}

}  // namespace Yoln
