/*
 * Describes a room type and splits its comma-separated genres on each call.
 */
#include "core/config/records/MainLineExt.h"

#include "core/util/Strings.h"

namespace Yoln {

ProtoSchema<MainLineExt> MainLineExt::Schema() {
    return {"MainLineExt", {{1, &MainLineExt::id}, {2, &MainLineExt::_genres}, {3, &MainLineExt::Size}}};
}

std::vector<std::string> MainLineExt::Genres() const {
    return Split(_genres, ',');
}

}  // namespace Yoln
