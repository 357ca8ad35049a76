/*
 * Builds the state that the servers share from the settings, and derives whole seconds and the
 * day's start from the clock passed in.
 */
#include "servers/World.h"

#include <nlohmann/json.hpp>

#include "servers/tables/Archive.h"

namespace Yoln::Servers {

// `settings` is declared first, so the later members read it and not the moved-from `options`.
World::World(Settings options, Clock clock)
    : settings(std::move(options)),
      tables(Tables::Load(settings.assets)),
      accounts(settings.database),
      random(settings.seed),
      _clock(std::move(clock)) {
    const auto archive = settings.assets / "bundles/configs/network_local.sd";
    const auto network = nlohmann::json::parse(ReadArchiveEntry(archive, "Network_local.bytes"));
    zonePassword = network.at("ZonePassword");
    roomPassword = network.at("RoomPassword");
}

UnixSeconds World::NowSeconds() const {
    return std::chrono::floor<std::chrono::seconds>(Now()).time_since_epoch().count();
}

// With an offset of 3600, second 90000 is 7200 past local midnight, which gives 82800.
UnixSeconds World::DayStart() const {
    return NowSeconds() - (NowSeconds() + settings.utcOffset.count()) % kSecondsPerDay;
}

}  // namespace Yoln::Servers
