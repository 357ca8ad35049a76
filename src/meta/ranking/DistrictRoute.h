#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Yoln {

struct District;

/// A province, a city and a county. A region that is no county stands in for the levels below it.
using DistrictRoute = std::array<const District*, 3>;

/// The route to the region of that code; for a code that no region has, to the last province, which is the unknown one.
DistrictRoute resolveDistrictRoute(const std::vector<const District*>& provinces, std::string_view code);

/// The route with that region at that level, and the first of its sub-regions at each level below.
DistrictRoute Rerouted(DistrictRoute route, int level, const District& region);

/// What may be chosen at that level of the route. It always includes the route's own region.
std::vector<const District*> ChoicesAt(const std::vector<const District*>& provinces, const DistrictRoute& route,
                                       int level);

}  // namespace Yoln
