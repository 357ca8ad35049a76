/*
 * Turns one JSON element into a notice, or into nothing, and decides whether a notice applies to a
 * build at a given moment. The dates stay as text, checked when parsing and read again for the
 * comparison.
 */
#include "core/notices/BulletinVo.h"

#include <nlohmann/json.hpp>

#include "core/util/Strings.h"
#include "core/util/TimeHelper.h"

namespace Yoln {

std::optional<BulletinVo> BulletinVo::ParseFromJson(const nlohmann::ordered_json& element) {
    bool complete = true;
    const auto textOf = [&](const char* key) -> std::string {
        const auto member = element.find(key);
        // An element that is no object has no members to find, so it too ends as nothing.
        if (member == element.end() || member->is_structured()) {
            complete = false;
            return {};
        }
        // Other scalars are taken as their JSON text, so a code may be 12 or "12". A null counts
        // as present but empty; as the flag it still fails, being neither true nor false.
        return member->is_string() ? member->get<std::string>() : member->is_null() ? "" : member->dump();
    };
    const auto code = ParseInt(textOf("code"));
    const std::string flag = textOf("canBeClosed");
    BulletinVo notice{.StartTime = textOf("start"),
                      .EndTime = textOf("end"),
                      .Code = code.value_or(0),
                      .CanBeClosed = EqualsIgnoreCase(flag, "true"),
                      .Title = textOf("title"),
                      .Image = textOf("image"),
                      .Content = textOf("content")};
    const bool readable = code && (notice.CanBeClosed || EqualsIgnoreCase(flag, "false")) &&
                          TimeHelper::ParseDateTime(notice.StartTime) && TimeHelper::ParseDateTime(notice.EndTime);
    return complete && readable ? std::optional(std::move(notice)) : std::nullopt;
}

bool BulletinVo::IsCurrent(int buildCode, DateTime now) const {
    const auto start = TimeHelper::ParseDateTime(StartTime);
    const auto end = TimeHelper::ParseDateTime(EndTime);
    // Both bounds belong to the period. With Code 120, builds 119 and 120 show the notice and 121
    // does not.
    return Code >= buildCode && start && end && *start <= now && now <= *end;
}

}  // namespace Yoln
