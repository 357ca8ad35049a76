/*
 * Carries a team between its three outer forms: the server's object, JSON and Base64 around that
 * JSON. One table names the members for both writers, while the JSON reader repeats the keys by
 * hand, so a new member has to be added in both places.
 */
#include "net/records/TeamVo.h"

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "core/util/Base64.h"
#include "core/util/Strings.h"
#include "net/api/Json.h"
#include "net/records/Wire.h"

namespace Yoln {
namespace {

const Wire::Table<TeamVo> kTeamVo{
    Wire::Always<&TeamVo::UserId>("uid"),        Wire::Always<&TeamVo::Code>("code"),
    Wire::Always<&TeamVo::roomSize>("rs"),       Wire::Always<&TeamVo::genreSize>("gs"),
    Wire::Always<&TeamVo::roomGenreSize>("rgs"),
};

}  // namespace

std::optional<Sfs::Object> TeamVo::ToSfsObject() const {
    return kTeamVo.Write(*this);
}

TeamVo& TeamVo::ParseFromSfsObject(const Sfs::Object& obj) {
    return kTeamVo.Read(*this, obj);
}

std::string TeamVo::ToJson() const {
    return kTeamVo.Write(*this).ToJson();
}

void TeamVo::ParseFromJson(std::string_view json) {
    const Json invitation = ParseJson(json);
    bool valid = invitation.is_object();
    // An absent or null member yields the current value. An object or array clears `valid`, after
    // which the remaining calls yield current values too.
    const auto text = [&](std::string_view key, const std::string& kept) {
        const Json& member = Member(invitation, key);
        valid &= !member.is_structured();
        return member.is_null() || !valid ? kept : TextForm(member);
    };
    // Going through text accepts both 4 and "4"; a text such as "abc" clears `valid`.
    const auto number = [&](std::string_view key, int kept) {
        const std::optional<int> value = ParseInt(text(key, std::to_string(kept)));
        valid &= value.has_value();
        return value.value_or(kept);
    };
    // Everything is read before anything is assigned, so a bad last member cannot leave the team
    // half changed.
    const std::tuple read{text("uid", UserId), text("code", Code), number("rs", roomSize), number("gs", genreSize),
                          number("rgs", roomGenreSize)};
    if (!valid) return Log::Error("Ignoring a malformed team invitation");
    std::tie(UserId, Code, roomSize, genreSize, roomGenreSize) = read;
}

std::string TeamVo::ToBase64string() const {
    return ToBase64(ToJson());
}

void TeamVo::FromBase64string(std::string_view base64string) {
    ParseFromJson(FromBase64(base64string).value_or(""));
}

}  // namespace Yoln
