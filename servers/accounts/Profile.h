#pragma once

#include <utf8.h>

#include <cstddef>
#include <string>

#include "servers/common/Refused.h"

namespace Yoln::Servers {

/// The longest name and picture address that a player may show, in bytes. The account server stores no longer ones,
/// and the game servers, which show them to others, take none that the account server would refuse.
inline constexpr std::size_t kMaxNickBytes = 96;
inline constexpr std::size_t kMaxAvatarBytes = 512;

/// Refuses a nick that is empty, too long or not UTF-8, and an avatar that is too long or not UTF-8.
inline void RequireUsableProfile(const std::string& nick, const std::string& avatar) {
    Require(!nick.empty() && nick.size() <= kMaxNickBytes && utf8::is_valid(nick), "not a usable nick name");
    Require(avatar.size() <= kMaxAvatarBytes && utf8::is_valid(avatar), "not a usable avatar");
}

}  // namespace Yoln::Servers
