#pragma once

#include <string>
#include <vector>

#include "servers/tables/Tables.h"

namespace Yoln::Servers {

/// The cards whose genres are all among the given ones, in table order.
std::vector<const CardRow*> CardsOfGenres(const Tables& tables, const std::vector<std::string>& genres);

/// The first room type for that many players. Throws when there is none.
const RoomTypeRow& RoomTypeOfSize(const Tables& tables, int size);

}  // namespace Yoln::Servers
