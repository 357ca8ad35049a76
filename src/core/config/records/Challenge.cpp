/*
 * Pairs the fields of a challenge row with their schema numbers.
 */
#include "core/config/records/Challenge.h"

namespace Yoln {

ProtoSchema<Challenge> Challenge::Schema() {
    return {"Challenge", {{1, &Challenge::id}, {2, &Challenge::TaskValue}, {3, &Challenge::reward}}};
}

}  // namespace Yoln
