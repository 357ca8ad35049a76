#pragma once

#include <string>

#include "servers/accounts/AccountStore.h"
#include "servers/common/Faults.h"
#include "servers/common/Random.h"
#include "servers/common/Settings.h"
#include "servers/common/Time.h"
#include "servers/tables/Tables.h"

namespace Yoln::Servers {

/// What the three servers share, and all that outlasts a restart of them.
class World {
public:
    /// Reads the content and opens the accounts. Throws, naming the file, when either cannot be done.
    World(Settings settings, Clock clock);

    Time Now() const { return _clock(); }
    UnixSeconds NowSeconds() const;
    /// The last midnight in the players' time zone.
    UnixSeconds DayStart() const;

    Settings settings;
    const Tables tables;
    AccountStore accounts;
    Random random;
    Faults faults;
    /// From the content's local network settings, which the client reads too.
    std::string zonePassword;
    std::string roomPassword;

private:
    Clock _clock;
};

}  // namespace Yoln::Servers
