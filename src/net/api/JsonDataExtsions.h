#pragma once

#include <memory>
#include <stdexcept>

#include "net/account/MailVO.h"
#include "net/account/MallVO.h"
#include "net/account/RankingVO.h"
#include "net/account/TaskRecords.h"
#include "net/api/ApiResponseData.h"
#include "net/api/Json.h"

namespace Yoln {

/// A reply of the account server that does not have the promised form.
class MalformedReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Maps the account server's JSON into records by member name. An absent or null member leaves its field as it is, a
/// number may come as a text and a text as a number, and anything else that does not fit throws `MalformedReply`.
namespace JsonDataExtsions {

void Map(const Json& json, ApiResponseData& record);
void Map(const Json& json, UserInfoVO& record);
void Map(const Json& json, HomeBoxInfoVO& record);
void Map(const Json& json, HomeHeroVO& record);
void Map(const Json& json, HomeSkillVO& record);
void Map(const Json& json, HomeBattleVO& record);
void Map(const Json& json, HomeBattleRoomVO& record);
void Map(const Json& json, HomeBattleTeamVO& record);
void Map(const Json& json, MailVO& record);
void Map(const Json& json, MallVO& record);
void Map(const Json& json, TaskWeeklyVO& record);
void Map(const Json& json, std::string& text);
void Map(const Json& json, int& number);
void Map(const Json& json, std::int64_t& number);
/// An object whose member names are the places.
void Map(const Json& json, std::vector<RankingVO>& ranking);

bool IsAbsent(const Json& json);
/// The elements of an array; none for null.
std::vector<const Json*> Elements(const Json& json);

template <class T>
void Map(const Json& json, std::shared_ptr<T>& record) {
    record = std::make_shared<T>();
    Map(json, *record);
}

template <class T>
void Map(const Json& json, std::vector<T>& records) {
    for (const Json* element : Elements(json)) Map(*element, records.emplace_back());
}

/// The member as a `T`, or a `T` with nothing set when it is absent.
template <class T>
T CastAs(const Json& jsonData, std::string_view key) {
    T value{};
    if (const Json& member = Member(jsonData, key); !IsAbsent(member)) Map(member, value);
    return value;
}

/// The member as a shared record; null when it is absent.
template <class T>
std::shared_ptr<T> CastAsOrNull(const Json& jsonData, std::string_view key) {
    return CastAs<std::shared_ptr<T>>(jsonData, key);
}

/// The member's text, split at ','.
std::vector<std::string> GetStringAsList(const Json& jsonData, std::string_view child);

/// The chest in an account's "box_info". Null when that is empty, or malformed, which is logged.
HomeBoxInfoVOPtr ParseBoxInfo(std::string_view text);

}  // namespace JsonDataExtsions
}  // namespace Yoln
