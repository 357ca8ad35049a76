#pragma once

#include "servers/api/Call.h"

/// The operations under "api/game/". AccountApi.cpp gives each its name on the wire.
namespace Yoln::Servers::Endpoints {

// ProfileEndpoints.cpp
Endpoint GetDetail, Guide, ChangeInfo, ChangeBg, SetUserLocation, SecCheck;

// ChestEndpoints.cpp
Endpoint UpdateBoxInfo, OpenBox, ConfirmBox, KeepWin;

}  // namespace Yoln::Servers::Endpoints
