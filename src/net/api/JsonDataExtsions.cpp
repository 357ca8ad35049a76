/*
 * Maps the JSON of replies to the account's records, with one `Map` overload for each kind of
 * value. Record overloads go through `Members`, which looks up a key and calls the `Map` that fits
 * the field, so nested records are mapped recursively. A member that is absent leaves its field as
 * it was, while one of the wrong form throws `MalformedReply`, which callers turn into a refused
 * reply. Numbers are read from their text form, so quoted and bare ones are treated alike.
 */
#include "net/api/JsonDataExtsions.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/util/Strings.h"
#include "net/account/PackedTexts.h"
#include "net/records/Wire.h"

namespace Yoln::JsonDataExtsions {

namespace {

// Reads the members of one JSON object into fields. Constructing it refuses anything but an
// object, so the record overloads need no check of their own.
class Members {
public:
    explicit Members(const Json& object) : _object(object) {
        if (!object.is_object()) throw MalformedReply("not an object");
    }

    // A failure is thrown again with the key in front, and nesting builds up the path: a bad
    // "money" inside "user" reads `"user": "money": not a whole number in range`.
    template <class T>
    void Read(std::string_view key, T& field) const {
        try {
            if (const Json& member = Member(_object, key); !IsAbsent(member)) Map(member, field);
        } catch (const MalformedReply& cause) {
            throw MalformedReply(fmt::format("\"{}\": {}", key, cause.what()));
        }
    }

    /// A count or a level: held to the game server's bound, so that the screens can step, add and multiply it.
    /// Ids, enumerations and times are read with `Read`, as they stand.
    void ReadCount(std::string_view key, int& field) const {
        Read(key, field);
        field = Wire::HeldCount(field);
    }

private:
    // A reference, not a copy: the object must outlive this reader, which the overloads below use
    // as a local.
    const Json& _object;
};

template <class T>
T Required(std::optional<T> number) {
    if (!number) throw MalformedReply("not a whole number in range");
    return *number;
}

}  // namespace

// The empty string counts as absent, so a number sent as "" keeps the field's default instead of
// failing. 0, false, [] and {} are present values.
bool IsAbsent(const Json& json) {
    return json.is_null() || json == "";
}

// Null gives an empty list. The pointers refer into `json`, so they must not be used after it is
// gone.
std::vector<const Json*> Elements(const Json& json) {
    if (!json.is_array() && !json.is_null()) throw MalformedReply("not an array");
    std::vector<const Json*> elements;
    for (const Json& element : json) elements.push_back(&element);
    return elements;
}

// Numbers and booleans are accepted as their JSON text: 12 becomes "12". Arrays and objects are
// refused, because a text field would otherwise hold raw JSON.
void Map(const Json& json, std::string& text) {
    if (json.is_structured()) throw MalformedReply("not a text");
    text = TextForm(json);
}

// Going through the text form lets 5 and "5" give the same number. Whatever `ParseInt` cannot read
// is refused, never replaced with a default.
void Map(const Json& json, int& number) {
    number = Required(ParseInt(TextForm(json)));
}

void Map(const Json& json, std::int64_t& number) {
    number = Required(PackedTexts::ParseAmount(TextForm(json)));
}

// All six parts are optional. A part that is present but malformed fails the whole record, so a
// caller does not get half an account.
void Map(const Json& json, ApiResponseData& record) {
    const Members members(json);
    members.Read("user", record.user);
    members.Read("skills", record.skills);
    members.Read("heroes", record.heroes);
    members.Read("battle", record.battle);
    members.Read("room", record.room);
    members.Read("team", record.team);
}

void Map(const Json& json, UserInfoVO& record) {
    const Members members(json);
    members.Read("id", record.id);
    members.Read("user_id", record.user_id);
    members.Read("plat", record.plat);
    members.Read("open_id", record.open_id);
    members.Read("nick", record.nick);
    members.Read("avatar", record.avatar);
    members.Read("session_key", record.session_key);
    members.Read("robot", record.robot);
    members.Read("money", record.money);
    members.Read("diamond", record.diamond);
    members.Read("box_info", record.box_info);
    members.ReadCount("points", record.points);
    members.Read("tasks", record.tasks);
    members.Read("other_info", record.other_info);
    members.Read("created_at", record.created_at);
    members.Read("props", record.props);
    // Checked by hand because `Read` lets an absent member pass. It is the one member that this
    // record insists on.
    if (record.user_id.empty()) throw MalformedReply("\"user_id\" is absent");
}

void Map(const Json& json, HomeBoxInfoVO& record) {
    const Members members(json);
    members.ReadCount("num", record.num);
    members.Read("last_time", record.last_time);
    members.Read("last_in", record.last_in);
    members.Read("cold", record.cold);
    // Must come after the reads, since it works on the members filled in above.
    record.Parse();
}

void Map(const Json& json, HomeHeroVO& record) {
    const Members members(json);
    members.Read("id", record.id);
    members.Read("user_id", record.user_id);
    members.Read("hero_id", record.hero_id);
    members.ReadCount("fragment", record.fragment);
    members.ReadCount("level", record.level);
}

void Map(const Json& json, HomeSkillVO& record) {
    const Members members(json);
    members.Read("id", record.id);
    members.Read("user_id", record.user_id);
    members.Read("skill_id", record.skill_id);
    members.ReadCount("fragment", record.fragment);
    members.ReadCount("level", record.level);
}

// Scores and sizes are held to the count bound, while the status, role, scene and ids keep the
// server's exact value.
void Map(const Json& json, HomeBattleVO& record) {
    const Members members(json);
    members.Read("user_id", record.user_id);
    members.ReadCount("crown", record.crown);
    members.ReadCount("won", record.won);
    members.ReadCount("lost", record.lost);
    members.ReadCount("winning_streak", record.winning_streak);
    members.ReadCount("last_winning_streak", record.last_winning_streak);
    members.Read("status", record.status);
    members.Read("room_id", record.room_id);
    members.Read("team_code", record.team_code);
    members.Read("role", record.role);
    members.Read("scene", record.scene);
    members.ReadCount("room_size", record.room_size);
    members.ReadCount("lightning", record.lightning);
    members.ReadCount("use_box_voucher", record.use_box_voucher);
    members.Read("ad_code", record.ad_code);
    members.Read("ad_name", record.ad_name);
    members.ReadCount("champion", record.champion);
    members.ReadCount("ranking", record.ranking);
}

void Map(const Json& json, HomeBattleRoomVO& record) {
    const Members members(json);
    members.Read("id", record.id);
    members.Read("server", record.server);
    members.Read("status", record.status);
    members.Read("scene", record.scene);
}

void Map(const Json& json, HomeBattleTeamVO& record) {
    const Members members(json);
    members.Read("user_id", record.user_id);
    members.Read("nick", record.nick);
    members.Read("avatar", record.avatar);
    members.Read("status", record.status);
    members.Read("team_code", record.team_code);
    members.Read("role", record.role);
}

// The attachment is kept as text here and is not unpacked while the mail is mapped.
void Map(const Json& json, MailVO& record) {
    const Members members(json);
    members.Read("mail_id", record.mail_id);
    members.Read("user_id", record.user_id);
    members.Read("from_uid", record.from_uid);
    members.Read("title", record.title);
    members.Read("content", record.content);
    members.Read("attachment", record.attachment);
    members.Read("send_time", record.send_time);
    members.Read("status", record.status);
}

void Map(const Json& json, MallVO& record) {
    const Members members(json);
    members.Read("id", record.id);
    members.Read("user_id", record.user_id);
    members.Read("refresh_at", record.refresh_at);
    members.ReadCount("refresh_card_num", record.refresh_card_num);
    members.ReadCount("buy_one_bt", record.buy_one_bt);
    members.ReadCount("buy_three_bt", record.buy_three_bt);
    members.Read("pass_expire_at", record.pass_expire_at);
    members.Read("pass_status", record.pass_status);
    // These two members are packed texts and not JSON lists, so they bypass `Read`. Both lists are
    // therefore assigned even when the member is missing.
    record.card_list = PackedTexts::ParseCardShop(TextForm(Member(json, "card_shop")));
    record.Purchased_list = GetStringAsList(json, "purchased_dic");
}

// For a weekly task, "task_pos" and "task_id" arrive as the week and the day; `ReadTasks` rewrites
// them to the day and the config row's id.
void Map(const Json& json, TaskWeeklyVO& record) {
    const Members members(json);
    members.Read("id", record.id);
    members.Read("user_id", record.user_id);
    members.Read("task_pos", record.task_pos);
    members.Read("task_id", record.task_id);
    members.Read("task_detail", record.task_detail);
    members.ReadCount("progress", record.progress);
    members.Read("status", record.status);
}

void Map(const Json& json, std::vector<RankingVO>& ranking) {
    // The ranking is an object whose keys are the places and whose values are arrays, such as "1":
    // [id, nick, avatar, crown, changes]. Rows are appended in the order of the reply, without
    // sorting by place.
    for (const auto& [place, row] : json.items()) {
        // The object check sits inside the loop, so null or an empty array passes as a ranking
        // without rows, while a filled array is refused. Fields past the fifth are ignored.
        if (!json.is_object() || !row.is_array() || row.size() < 5) throw MalformedReply("not a row of the ranking");
        RankingVO& record = ranking.emplace_back();
        record.order = Required(ParseInt(place));
        Map(row[0], record.userId);
        Map(row[1], record.nick);
        Map(row[2], record.avatar);
        Map(row[3], record.crown);
        Map(row[4], record.changes);
        // Read as plain numbers above because an array has no keys for `ReadCount`, so the bound
        // is applied here.
        record.crown = Wire::HeldCount(record.crown);
        record.changes = Wire::HeldCount(record.changes);
    }
}

std::vector<std::string> GetStringAsList(const Json& jsonData, std::string_view child) {
    const std::string text = TextForm(Member(jsonData, child));
    // The text "null" is treated like an empty one. "1,3" is split into "1" and "3".
    return Split(text == "null" ? "" : text, ',');
}

// Does not pass a `MalformedReply` on: a bad text is logged and gives null, so one unreadable box
// does not fail its caller. An empty text gives null without a log entry.
HomeBoxInfoVOPtr ParseBoxInfo(std::string_view text) {
    if (text.empty()) return nullptr;
    try {
        HomeBoxInfoVOPtr box;
        Map(ParseJson(text), box);
        return box;
    } catch (const MalformedReply&) {
        PackedTexts::LogMalformed("box_info", text);
        return nullptr;
    }
}

}  // namespace Yoln::JsonDataExtsions
