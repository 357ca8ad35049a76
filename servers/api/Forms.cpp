/*
 * Turns accounts, tasks, mails and the live team and battle state into the JSON that replies
 * carry, without changing any of them. Some parts are nested objects, while others are packed into
 * a single string, as JSON text or as a list with separators. The forms that take a Call do so to
 * reach the tables, teams or battles; the rest need nothing but the account's own data.
 */
#include "servers/api/Forms.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "servers/accounts/Tasks.h"
#include "servers/battle/BattleServer.h"
#include "servers/lobby/Teams.h"

namespace Yoln::Servers {
namespace {

constexpr std::size_t kDaysPerChapter = 7;

// An empty range gives an empty text rather than a lone comma.
std::string CommaList(const auto& elements) {
    return fmt::format("{}", fmt::join(elements, ","));
}

std::string BoxInfoText(const Chest& chest) {
    const Json info{{"num", chest.tickets},
                    {"last_time", chest.timerStart},
                    {"last_in", chest.contents},
                    {"cold", Chest::kSecondsPerTicket}};
    // The result is a string within the outer JSON, so the reader has to parse it a second time.
    return info.dump();
}

std::string OtherInfoText(const Account& account) {
    const Loot& today = account.lootToday;
    // "loot" carries the day's total as it stood before the last match: with 500 exp today, 200 of
    // them from that match, it says 300. The last match must therefore be part of today's total
    // already.
    const Loot& last = account.lootOfLastMatch;
    const Json info{{"daily", DailyAmountText(account.daily)},
                    {"pass", account.season.passPaid ? "1" : "0"},
                    {"loot", fmt::format("{}@{}@{}", account.day, today.exp - last.exp, today.cash - last.cash)},
                    {"bgList", account.backgrounds},
                    {"bg", account.background},
                    {"guide", std::to_string(account.guide)},
                    {"days", fmt::format("{},{}", account.daysPlayed, account.day)},
                    {"vip", account.vipUntil}};
    return info.dump();
}

/// "code,leader". The client wants a leader even for a player who is in no team.
std::string TeamCodeText(const Team* team, const Account& account) {
    return team ? fmt::format("{},{}", team->code, team->LeaderId()) : fmt::format("0,{}", account.userId);
}

// The caller supplies position and id because they differ by kind: a daily task passes its slot
// letter and its own id, a weekly one its week and day. "task_detail" is filled only while the
// task is locked, with the time in unlockAt.
Json TaskForm(const Call& call, const Task& task, const std::string& position, const std::string& id) {
    return {{"id", call.account.id},
            {"user_id", call.account.userId},
            {"task_pos", position},
            {"task_id", id},
            {"task_detail", task.unlockAt != 0 ? std::to_string(task.unlockAt) : ""},
            {"progress", task.progress},
            {"status", StatusOf(call.tables, task)}};
}

}  // namespace

// "box_info", "other_info" and "props" are JSON texts and "tasks" is a comma list, so a change to
// their layout does not show in the type of the member.
Json UserForm(const Account& account) {
    return {{"id", account.id},
            {"user_id", account.userId},
            {"plat", account.plat},
            {"open_id", account.openId},
            {"nick", account.nick},
            {"avatar", account.avatar},
            {"session_key", ""},
            {"robot", 0},
            {"money", account.gold},
            {"diamond", account.gems},
            {"box_info", BoxInfoText(account.chest)},
            {"points", account.points},
            {"tasks", CommaList(account.claimedMainLine)},
            {"other_info", OtherInfoText(account)},
            {"created_at", std::to_string(account.createdAt)},
            {"props", Json(account.props).dump()}};
}

Json BattleForm(const Call& call) {
    const Account& account = call.account;
    const Standing& standing = account.standing;
    // Both lookups can come back null. A player without a team is presented as their own leader,
    // in "team_code" and in "role" alike, so the two have to change together.
    const Team* team = call.teams.Find(account.userId);
    const BattleRoom* room = call.battles.RoomOf(account.userId);
    return {{"user_id", account.userId},
            {"crown", standing.crown},
            {"won", standing.won},
            {"lost", standing.lost},
            {"winning_streak", standing.winningStreak},
            {"last_winning_streak", standing.brokenStreak},
            {"status", 0},
            {"room_id", room ? room->Name() : ""},
            {"team_code", TeamCodeText(team, account)},
            {"role", team ? team->RoleOf(account.userId) : Team::kLeaderRole},
            {"scene", standing.scene},
            {"room_size", call.tables.roomTypes.Get(standing.scene).size},
            {"lightning", standing.lightning},
            {"use_box_voucher", 0},
            {"ad_code", standing.district},
            {"ad_name", ""},
            {"champion", standing.champion},
            {"ranking", 0}};
}

Json RoomForm(const Call& call) {
    const BattleRoom* room = call.battles.RoomOf(call.account.userId);
    // A null pointer becomes a JSON null, which keeps the "room" member present in the reply.
    if (!room) return nullptr;
    return {{"id", room->Name()},
            {"server", call.battles.Description()},
            {"status", room->Variables().Get<std::string>("status")},
            {"scene", room->Variables().Get<std::string>("unlock")}};
}

Json TeamForm(const Call& call) {
    // Starting from an explicit array makes the answer [] rather than null for a player in no
    // team.
    Json members = Json::array();
    const Team* team = call.teams.Find(call.account.userId);
    if (!team) return members;
    for (const Member& member : team->members) {
        // Whoever asks is on their way back to the lobby, and is not to be shown to themselves as away.
        const bool isAsker = member.userId == call.account.userId;
        members.push_back({{"user_id", member.userId},
                           {"nick", member.nick},
                           {"avatar", member.avatar},
                           {"status", isAsker ? team->StatusOnArrival(member.userId) : member.status},
                           {"team_code", TeamCodeText(team, call.account)},
                           {"role", team->RoleOf(member.userId)}});
    }
    return members;
}

Json CollectedForm(const Account& account, const std::string& id) {
    // The kind of id selects both the collection here and the name of the id member below. An id
    // that is not in the collection makes at() throw, which Envelop reports with code "400".
    const Collected& owned = (IsHeroId(id) ? account.heroes : account.cards).at(id);
    return {{"id", account.id},
            {"user_id", account.userId},
            {IsHeroId(id) ? "hero_id" : "skill_id", id},
            {"fragment", owned.fragments},
            {"level", owned.level}};
}

Json DailyTaskForm(const Call& call, std::size_t slot) {
    const Task& task = call.account.daily.slots.at(slot);
    // Slot 0 becomes "a" and slot 2 becomes "c". The slot was checked by at() above, so the letter
    // belongs to an existing one.
    return TaskForm(call, task, std::string(1, static_cast<char>('a' + slot)), task.id);
}

Json WeeklyTasksForm(const Call& call) {
    Json tasks = Json::array();
    for (const Task& task : call.account.season.tasks) {
        // The number of forms built so far is the task's index: index 9 gives 9 / 7 + 1 = 2 and 9
        // % 7 + 1 = 3, so week 2, day 3. This holds only while the season stores its tasks week by
        // week, with seven to each.
        const std::size_t week = tasks.size() / kDaysPerChapter + 1;
        const std::size_t day = tasks.size() % kDaysPerChapter + 1;
        tasks.push_back(TaskForm(call, task, std::to_string(week), std::to_string(day)));
    }
    return tasks;
}

std::string DailyAmountText(const DailyTasks& daily) {
    // Milestones are joined with "|" because commas separate the three parts: after the start
    // time, milestones 1 and 2 with 4 finished tasks read "1|2,4".
    return fmt::format("{},{},{}", daily.periodStart, fmt::join(daily.claimedMilestones, "|"), daily.finished);
}

Json SeasonForm(const Season& season) {
    return {{"week_reward", CommaList(season.claimedChapters)},
            {"free_reward", CommaList(season.claimedFreeLevels)},
            {"pay_reward", CommaList(season.claimedPaidLevels)}};
}

Json RewardForm(const std::vector<Box>& boxes) {
    Json texts = Json::array();
    // These texts are written by Box::ToText, the same form that a chest keeps until ConfirmBox
    // parses it.
    for (const Box& box : boxes) texts.push_back(box.ToText());
    return texts;
}

Json ShopForm(const Account& account) {
    const ShopState& shop = account.shop;
    std::vector<std::string> slots;
    for (const ShopSlot& slot : shop.slots) {
        // The leading number counts from 1 and is the "index" that BuyCard expects. A second pick
        // of 5 fragments at 1000 gold, not bought yet, gives 2, its id, 5, 1000 and 0, joined by
        // colons.
        slots.push_back(
            fmt::format("{}:{}:{}:{}:{:d}", slots.size() + 1, slot.id, slot.count, slot.price, slot.bought));
    }
    return {{"id", std::to_string(account.id)},
            {"user_id", account.userId},
            {"refresh_at", shop.day},
            {"card_shop", CommaList(slots)},
            {"refresh_card_num", shop.refreshes},
            {"buy_one_bt", shop.oneTicketPacks},
            {"buy_three_bt", shop.threeTicketPacks},
            {"pass_expire_at", shop.goldPassUntil},
            {"pass_status", shop.goldPassClaimed ? 1 : 0},
            {"purchased_dic", CommaList(shop.purchased)}};
}

Json MailForm(const Account& account, const Mail& mail) {
    // The "user_id" is the receiver's; the sender is a fixed "0".
    return {{"mail_id", mail.id},       {"user_id", account.userId}, {"from_uid", "0"},
            {"title", mail.title},      {"content", mail.content},   {"attachment", mail.attachment},
            {"send_time", mail.sentAt}, {"status", mail.status}};
}

}  // namespace Yoln::Servers
