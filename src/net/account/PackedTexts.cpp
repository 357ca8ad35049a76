/*
 * Decodes the compact texts and JSON objects that an account carries into typed values. Each
 * parser cuts its text at fixed separators or reads it as JSON, then checks the pieces it needs.
 * The `other_info` decoder brings each member into text form first and hands the structured ones
 * to the smaller parsers. Text that does not fit is reported through one logging helper, and its
 * value is left empty or out of the list, so one bad entry does not cost the rest.
 */
#include "net/account/PackedTexts.h"

#include <nlohmann/json.hpp>

#include "core/util/Strings.h"
#include "engine/Log.h"
#include "engine/TextBreaks.h"
#include "net/api/Json.h"

namespace Yoln::PackedTexts {

namespace {

// Reading stops at the first piece that is not an amount, and what came before it counts. With '@'
// and a count of 3, "5@10@x" gives two amounts and is refused, while "5@10@20@x" gives three and
// passes. Extra amounts are kept, so the result may be longer than `count` but not shorter.
std::optional<std::vector<std::int64_t>> ParseAmounts(std::string_view text, char separator, std::size_t count) {
    std::vector<std::int64_t> amounts;
    for (const std::string& piece : Split(text, separator)) {
        const auto amount = ParseAmount(piece);
        if (!amount) break;
        amounts.push_back(*amount);
    }
    if (amounts.size() >= count) return amounts;
    LogMalformed("list of numbers", text);
    return std::nullopt;
}

}  // namespace

void LogMalformed(std::string_view what, std::string_view text) {
    constexpr std::size_t kMostShown = 80;
    Engine::Log::Error("Skipped a malformed {}: \"{}\"", what, Engine::TextBreaks::Shortened(text, kMostShown));
}

std::optional<std::int64_t> ParseAmount(std::string_view text) {
    // Up to 2^53 in size, a double holds every whole number exactly. An int64 has room for sums of
    // hundreds of such values.
    constexpr std::int64_t kLargest = std::int64_t{1} << 53;
    const auto amount = ParseLong(text);
    // An empty optional compares less than any number, so unreadable text fails the first test and
    // comes out empty without a check of its own.
    return amount >= -kLargest && amount <= kLargest ? amount : std::nullopt;
}

// "100,5|10,7" gives the stamp 100, the claimed amounts "5" and "10", kept as text, and 7
// finished. Fields after the third are ignored.
std::optional<DailyAmount> ParseDaily(std::string_view text) {
    if (const auto parts = Split(text, ','); parts.size() >= 3) {
        const auto stamp = ParseAmount(parts[0]);
        const auto finished = ParseInt(parts[2]);
        if (stamp && finished) return DailyAmount{*stamp, Split(parts[1], '|'), *finished};
    }
    LogMalformed("daily summary", text);
    return std::nullopt;
}

// Empty only when the text as a whole is not a JSON object. A member that cannot be read leaves
// just its own field unset, so test each optional before using it.
std::optional<OtherInfo> ParseOtherInfo(std::string_view text) {
    const Json json = ParseJson(text);
    if (!json.is_object()) {
        LogMalformed("other_info", text);
        return std::nullopt;
    }
    OtherInfo info;
    for (const auto& [key, member] : json.items()) {
        // A null member counts as absent. Without this, a null "pass" would turn from unset into a
        // definite answer.
        if (member.is_null()) continue;
        const std::string value = TextForm(member);
        if (key == "daily") info.daily = ParseDaily(value);
        if (key == "pass") info.pass = value == "1";
        if (key == "loot") info.loot = ParseAmounts(value, '@', 3);
        if (key == "bg") info.bg = value;
        if (key == "guide") info.guide = ParseInt(value);
        if (key == "days") info.days = ParseAmounts(value, ',', 2);
        // The assignment inside the condition is intended: `vip` takes the result either way, and
        // only a failure is logged. The key is tested first, so other members do not touch it.
        if (key == "vip" && !(info.vip = ParseAmount(value))) LogMalformed("end of the privileges", value);
    }
    // Iterating over a JSON null yields nothing, so a null "bgList" leaves the list empty.
    for (const Json& name : Member(json, "bgList")) info.bgList.push_back(TextForm(name));
    return info;
}

std::optional<std::vector<ItemVO>> ParseProps(std::string_view text) {
    const Json json = ParseJson(text);
    if (!json.is_object()) {
        LogMalformed("list of items", text);
        return std::nullopt;
    }
    std::vector<ItemVO> items;
    for (const auto& [id, value] : json.items()) {
        // The count goes through its text form before it is parsed. Its sign is not checked here,
        // so zero and negative counts are kept.
        if (const auto count = ParseInt(TextForm(value))) {
            items.push_back({id, *count});
        } else {
            LogMalformed("count of an item", id);
        }
    }
    return items;
}

// A malformed entry is dropped and later ones move up, so an index into the result is not the
// slot's number; go by `pos`.
std::vector<MallCardVO> ParseCardShop(std::string_view text) {
    std::vector<MallCardVO> slots;
    for (const std::string& entry : Split(text, ',')) {
        if (MallCardVO slot; slot.ParseFromString(entry)) {
            slots.push_back(std::move(slot));
        } else {
            LogMalformed("shop slot", entry);
        }
    }
    return slots;
}

}  // namespace Yoln::PackedTexts
