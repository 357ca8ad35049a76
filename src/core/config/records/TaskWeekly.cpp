/*
 * Maps task rows and turns their numbers and id into localisation keys, and their reward text into
 * items. Nothing is cached, so each call looks up or parses again.
 */
#include "core/config/records/TaskWeekly.h"

#include <fmt/format.h>

#include "core/localize/i18n.h"
#include "net/account/HomeBoxInfoVO.h"

namespace Yoln {

ProtoSchema<TaskWeekly> TaskWeekly::Schema() {
    return {"TaskWeekly",
            {{1, &TaskWeekly::id},
             {2, &TaskWeekly::order},
             {3, &TaskWeekly::tasktype},
             {4, &TaskWeekly::difficulty},
             {6, &TaskWeekly::actionType},
             {7, &TaskWeekly::value},
             {8, &TaskWeekly::intValue},
             {10, &TaskWeekly::reward}}};
}

std::string TaskWeekly::TasktypeDes() const {
    // Type 0 gives "TasktypeDes_Daily", while 2 gives "TasktypeDes_Daily2SC".
    return i18n::_(Type() == TaskType::Daily ? "TasktypeDes_Daily" : fmt::format("TasktypeDes_Daily{}SC", tasktype));
}

std::string TaskWeekly::DifficultyName() const {
    return i18n::_(fmt::format("task_Difficulty_{}", difficulty));
}

std::string TaskWeekly::Des() const {
    // No underscore precedes the id here: id "12" looks up "task_TypeDes12".
    return i18n::_("task_TypeDes" + id);
}

std::vector<ItemVO> TaskWeekly::Rewards() const {
    const HomeBoxInfoVO box(reward);
    std::vector<ItemVO> items;
    // Items keep the order of the box's entries.
    for (const BoxItem& entry : box.boxItems) items.push_back(ToItem(entry));
    return items;
}

}  // namespace Yoln
