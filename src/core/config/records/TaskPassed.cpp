#include "core/config/records/TaskPassed.h"

namespace Yoln {

ProtoSchema<TaskPassed> TaskPassed::Schema() {
    return {"TaskPassed", {{1, &TaskPassed::id}, {2, &TaskPassed::FreeReward}, {3, &TaskPassed::PayReward}}};
}

}  // namespace Yoln
