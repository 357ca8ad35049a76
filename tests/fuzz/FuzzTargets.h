#pragma once

#include <string_view>

/// What the fuzzers feed. Each takes any bytes and returns; a crash, a hang or an escaping exception is a finding.
namespace Yoln::Fuzz {

/// A game server's stream, down to the records inside its messages.
void Frames(std::string_view bytes);
/// The "data" of an account reply, down to its packed texts.
void Account(std::string_view bytes);

}  // namespace Yoln::Fuzz
