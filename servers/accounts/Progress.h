#pragma once

#include <string_view>

#include "servers/World.h"

namespace Yoln::Servers {

/// The `MainLineRow::function` texts.
namespace Feature {
inline constexpr std::string_view kRankTiers = "DuanWei";
inline constexpr std::string_view kBounty = "shangjin";
}  // namespace Feature

/// Brings an account up to the present: free tickets, the day's counts, and tasks that are due.
void CatchUp(World& world, Account& account);

/// The points at which a step of the main line is reached.
int PointsFor(const Tables& tables, const MainLineRow& step);
/// Adds main-line points. Rooms, backgrounds and rank tiers unlock as they are reached, without a claim.
void AddPoints(const Tables& tables, Account& account, int points);
bool HasFeature(const Tables& tables, const Account& account, std::string_view feature);

}  // namespace Yoln::Servers
