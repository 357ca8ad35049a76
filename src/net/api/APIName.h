#pragma once

namespace Yoln::APIName {

/// Reserved on the account server; this client never calls it.
inline constexpr const char* API_FIGHTING = "fighting";

}  // namespace Yoln::APIName
