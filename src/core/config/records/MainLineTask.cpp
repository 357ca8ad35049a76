/*
 * Describes a main line step and converts its text fields when asked. Counts are stored as text
 * and parsed on each call, and the step's function is recognised by name.
 */
#include "core/config/records/MainLineTask.h"

#include "core/util/Strings.h"

namespace Yoln {

ProtoSchema<MainLineTask> MainLineTask::Schema() {
    return {"MainLineTask",
            {{1, &MainLineTask::id},
             {2, &MainLineTask::reward},
             {3, &MainLineTask::_int},
             {4, &MainLineTask::_MainEXP},
             {5, &MainLineTask::Scene},
             {6, &MainLineTask::_Genre},
             {7, &MainLineTask::Unlock},
             {8, &MainLineTask::_Size},
             {9, &MainLineTask::Function}}};
}

// Text that is no number counts as 0, so callers cannot tell it from a written "0"; MainEXP and
// Size do the same.
int MainLineTask::IntValue() const {
    return ParseInt(_int).value_or(0);
}

int MainLineTask::MainEXP() const {
    return ParseInt(_MainEXP).value_or(0);
}

int MainLineTask::Size() const {
    return ParseInt(_Size).value_or(0);
}

std::vector<std::string> MainLineTask::Genre() const {
    return Split(_Genre, ',');
}

// The three function checks ignore case, so "duanwei" matches too.
bool MainLineTask::IsDuanWeiFunction() const {
    return EqualsIgnoreCase(Function, "DuanWei");
}

bool MainLineTask::IsSeasonleagueFunction() const {
    return EqualsIgnoreCase(Function, "Seasonleague");
}

bool MainLineTask::IsItemBountyFunction() const {
    return EqualsIgnoreCase(Function, "shangjin");
}

}  // namespace Yoln
