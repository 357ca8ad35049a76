#pragma once

#include "net/account/TaskRecords.h"

namespace Yoln {

/// One row of the challenge page: the header of a kind of task, or up to two of its tasks.
struct TaskData {
    /// Of a header: its kind's running number.
    int groupId = 0;
    TaskWeeklyVOPtr taskVO;
    std::optional<TaskTypeVO> typeVO;
    /// The row's second task.
    std::shared_ptr<TaskData> Data2;

    bool IsTaskGroup() const { return typeVO.has_value(); }
    TaskWeekly::TaskType Type() const { return typeVO ? typeVO->taskType : taskVO->taskType(); }
    bool locked() const;
    std::string week() const { return std::to_string(static_cast<int>(Type())); }
};

/// Adds a kind's header and then, two to a row, those of `tasks` that are of that kind and unclaimed. A locked chapter
/// gets its header alone.
void AppendTaskGroup(std::vector<TaskData>& rows, TaskTypeVO kind, std::vector<TaskWeeklyVOPtr> tasks);

}  // namespace Yoln
