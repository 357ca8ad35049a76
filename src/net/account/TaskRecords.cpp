/*
 * Joins task records to their configuration rows, looked up by id on each call, and derives values
 * from the records' text fields. Callers must expect a null row.
 */
#include "net/account/TaskRecords.h"

#include "core/config/ConfigMgr.h"
#include "core/config/records/Item.h"
#include "core/config/records/TaskPassed.h"
#include "net/account/PackedTexts.h"

namespace Yoln {

const TaskWeekly* TaskWeeklyVO::conf() const {
    return ConfigMgr::Instance().Get<TaskWeekly>(task_id);
}

TaskWeekly::TaskType TaskWeeklyVO::taskType() const {
    const TaskWeekly* row = conf();
    return row ? row->Type() : _taskType;
}

std::int64_t TaskWeeklyVO::UnlockTimeStampSeconds() const {
    // Unreadable detail text also gives 0, just like a task that is not locked.
    return status == TaskStatus::kLocked ? PackedTexts::ParseAmount(task_detail).value_or(0) : 0;
}

// "c" gives 2, and a weekly day such as "3" gives -1. The test for empty text is needed because
// `find` reports an empty string at 0.
int TaskWeeklyVO::task_position() const {
    const std::size_t index = posStr.find(task_pos);
    return task_pos.empty() || index == std::string_view::npos ? -1 : static_cast<int>(index);
}

std::string TaskWeeklyVO::WeeklyWeek() const {
    return std::to_string(static_cast<int>(taskType()));
}

std::optional<ItemVO> TaskTypeVO::reward() const {
    if (taskType == TaskWeekly::TaskType::Daily) return std::nullopt;
    return ItemVO{Item::GreenDiamond, kChapterGems};
}

const TaskPassed* TaskPassedVO::conf() const {
    return ConfigMgr::Instance().Get<TaskPassed>(Id);
}

}  // namespace Yoln
