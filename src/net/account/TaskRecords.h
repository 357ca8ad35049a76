#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/records/TaskWeekly.h"
#include "net/account/ItemVO.h"

namespace Yoln {

struct MainLineTask;
struct TaskPassed;

/// The states of a task or of a season-pass reward. Any other value of a task means that it is in progress.
namespace TaskStatus {
inline constexpr int kLocked = -1;
inline constexpr int kClaimable = 1;
inline constexpr int kClaimed = 2;
}  // namespace TaskStatus

/// A daily task, or one day of a week's challenge.
struct TaskWeeklyVO {
    static constexpr std::string_view posStr = "abcdef";
    /// The price of swapping a daily task.
    static constexpr int kSwapGold = 10;

    int id = 0;
    std::string user_id;
    std::string task_pos;     ///< a daily task's letter, or a weekly task's day
    std::string task_id;      ///< of its `TaskWeekly` row
    std::string task_detail;  ///< while locked, the server seconds at which it unlocks
    int progress = 0;
    int status = 0;

    const TaskWeekly* conf() const;
    /// The row's type; the one that was set when there is no row.
    TaskWeekly::TaskType taskType() const;
    void SetTaskType(TaskWeekly::TaskType type) { _taskType = type; }

    bool canReceive() const { return status == TaskStatus::kClaimable; }
    bool received() const { return status >= TaskStatus::kClaimed; }
    /// 0 unless locked.
    std::int64_t UnlockTimeStampSeconds() const;
    /// A daily task's slot from 0; -1 for any other.
    int task_position() const;
    std::string WeeklyWeek() const;
    const std::string& WeeklyDay() const { return task_pos; }

private:
    TaskWeekly::TaskType _taskType = TaskWeekly::TaskType::Daily;
};

/// How far the daily tasks, or one week of the challenge, have come.
struct TaskTypeVO {
    static constexpr int kDaysInWeek = 7;
    static constexpr int kMostDailyTasks = 25;
    static constexpr int kChapterGems = 2500;

    TaskWeekly::TaskType taskType = TaskWeekly::TaskType::Daily;
    const TaskWeekly* conf = nullptr;   ///< the first row of that type
    std::vector<std::string> received;  ///< the daily amounts claimed; for a week, its number once claimed
    int finished = 0;
    std::int64_t stampSecond = 0;

    int maxProgress() const { return taskType == TaskWeekly::TaskType::Daily ? kMostDailyTasks : kDaysInWeek; }
    /// What finishing a week gives; nothing for the daily tasks.
    std::optional<ItemVO> reward() const;
};

/// One level of the season pass.
struct TaskPassedVO {
    std::string Id;  ///< of its `TaskPassed` row
    int Level = 0;
    int status = TaskStatus::kLocked;     ///< of the free track
    int statusPay = TaskStatus::kLocked;  ///< of the paid track

    const TaskPassed* conf() const;
    bool canReceive() const { return status == TaskStatus::kClaimable; }
    bool received() const { return status >= TaskStatus::kClaimed; }
    bool locked() const { return status == TaskStatus::kLocked; }
    bool receivedPay() const { return statusPay >= TaskStatus::kClaimed; }
};

/// One step of the main line.
struct MainLineTaskVO {
    const MainLineTask* conf = nullptr;
    std::int64_t points = 0;       ///< from the previous step to this one
    std::int64_t totalPoints = 0;  ///< from the start to this one
    bool canReceive = false;       ///< reached, whether claimed or not
    bool received = false;
    std::shared_ptr<MainLineTaskVO> NextTaskVO;
    std::weak_ptr<MainLineTaskVO> prevTaskVO;
};

using TaskWeeklyVOPtr = std::shared_ptr<TaskWeeklyVO>;
using MainLineTaskVOPtr = std::shared_ptr<MainLineTaskVO>;

}  // namespace Yoln
