#pragma once

#include <string>
#include <vector>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

struct ItemVO;

/// A daily task, or one day of a week's challenge.
struct TaskWeekly final : ConfigRecord {
    enum class TaskType { Daily, Daily1SC, Daily2SC, Daily3SC, Daily4SC };  ///< daily, or of week 1 to 4
    enum class Difficulty { None, Normal, Hard };
    enum class TaskActionType {
        refreshStore,
        win,
        singleGenre,
        goldCard,
        purpleCard,
        blueCard,
        twoGenre,
        winningStreak,
        allGenre,
        ranking,
        winBy,
        openBox,
        upgradeSkill,
        cardLevel,
        upgradeHero,
        fullHp,
        heroLevel
    };

    std::string order;
    int tasktype = 0;    ///< a `TaskType`
    int difficulty = 0;  ///< a `Difficulty`
    int actionType = 0;  ///< a `TaskActionType`
    std::string value;
    int intValue = 0;    ///< the amount to reach
    std::string reward;  ///< "item:count", separated by ','

    static ProtoSchema<TaskWeekly> Schema();

    TaskType Type() const { return static_cast<TaskType>(tasktype); }
    std::string TasktypeDes() const;
    std::string DifficultyName() const;
    std::string Des() const;
    std::vector<ItemVO> Rewards() const;
};

struct TaskWeeklyConst final : IConfigXMLConst<TaskWeekly> {
    TaskWeeklyConst() : IConfigXMLConst("TaskWeeklyConst", {"task.xml"}) {}
};

}  // namespace Yoln
