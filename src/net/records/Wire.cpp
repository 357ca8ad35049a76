/*
 * Maps a record's keys to row numbers and words the errors for malformed records. `Add` numbers
 * the rows in call order, and that number is also the row's bit in the required and seen masks.
 */
#include "net/records/Wire.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include "engine/Log.h"

namespace Yoln::Wire {

namespace {

/// The value of the keys "0" to "99".
std::optional<int> SmallNumber(std::string_view key) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (key.size() == 1 && isDigit(key[0])) return key[0] - '0';
    // "07" is no small number, so it cannot be taken for "7".
    if (key.size() == 2 && key[0] != '0' && isDigit(key[0]) && isDigit(key[1])) {
        return (key[0] - '0') * 10 + (key[1] - '0');
    }
    return std::nullopt;
}

}  // namespace

void Detail::KeyIndex::Add(std::string_view key, bool required) {
    const std::size_t row = _keys.size();
    // Each row needs its own bit in a 64-bit mask.
    if (row >= std::numeric_limits<std::uint64_t>::digits) throw std::length_error("a record has too many members");
    if (const auto number = SmallNumber(key)) _byNumber[*number] = static_cast<std::int8_t>(row);
    if (required) _required |= std::uint64_t{1} << row;
    _keys.push_back(key);
}

int Detail::KeyIndex::Find(std::string_view key) const {
    // A small number without a row finds the -1 of the initial fill, with no search.
    if (const auto number = SmallNumber(key)) return _byNumber[*number];
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? kUnknown : static_cast<int>(found - _keys.begin());
}

void Detail::KeyIndex::RequireAll(std::uint64_t seen) const {
    if (const std::uint64_t missing = _required & ~seen) {
        // The lowest missing bit names the first absent member in table order.
        throw Sfs::Error(fmt::format("\"{}\" is absent", _keys[std::countr_zero(missing)]));
    }
}

// Nested records chain their keys: a user whose hero lacks its id reports "4": "0" is absent.
void Detail::ThrowBadMember(std::string_view key, const Sfs::Error& cause) {
    throw Sfs::Error(fmt::format("\"{}\": {}", key, cause.what()));
}

void LogRefused(const Sfs::Error& error) {
    Engine::Log::Error("Refused a record from the game server: {}", error.what());
}

}  // namespace Yoln::Wire
