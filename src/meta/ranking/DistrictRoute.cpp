/*
 * Finds and changes routes through the tree of regions that the ranking is filtered by. Routes and
 * choices point into the given regions, which must outlive them.
 */
#include "meta/ranking/DistrictRoute.h"

#include <algorithm>

#include "core/config/records/District.h"

namespace Yoln {

DistrictRoute resolveDistrictRoute(const std::vector<const District*>& provinces, std::string_view code) {
    for (const District* province : provinces) {
        if (province->id == code) return {province, province, province};
        for (const District& city : province->Districts) {
            if (city.id == code) return {province, &city, &city};
            for (const District& county : city.Districts) {
                if (county.id == code) return {province, &city, &county};
            }
        }
    }
    // The fallback needs at least one province in the list.
    return {provinces.back(), provinces.back(), provinces.back()};
}

// If a province has a first city with counties, choosing it at level 0 gives the province, that
// city and the city's first county.
DistrictRoute Rerouted(DistrictRoute route, int level, const District& region) {
    route.at(level) = &region;
    for (int below = level + 1; below < std::ssize(route); ++below) {
        const District* above = route[below - 1];
        route[below] = above->Districts.empty() ? above : &above->Districts.front();
    }
    return route;
}

std::vector<const District*> ChoicesAt(const std::vector<const District*>& provinces, const DistrictRoute& route,
                                       int level) {
    if (level == 0) return provinces;
    std::vector<const District*> choices;
    for (const District& region : route.at(level - 1)->Districts) choices.push_back(&region);
    // A route resolved from a province's code has the province at the city level too. It is not
    // among its own cities, so it goes in front of them.
    if (std::ranges::count(choices, route[level]) == 0) choices.insert(choices.begin(), route[level]);
    return choices;
}

}  // namespace Yoln
