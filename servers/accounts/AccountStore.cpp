/*
 * Keeps each account as one SQLite row: its number, its open id and its state as JSON text.
 * Accounts are read and written through `Run`, which turns result rows back into `Account`
 * objects. The JSON leaves out `id` and `userId`, so a new account has them only once it has come
 * back through `Run`. `Update` puts the read, the caller's change and the write into one
 * transaction on the connection that the store owns.
 */
#include "servers/accounts/AccountStore.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "servers/common/Refused.h"

namespace Yoln::Servers {

// The stored form. Absent members keep their defaults, so that accounts stored before a field was added still load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Collected, level, fragments)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Chest, tickets, timerStart, contents)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Standing, scene, crown, won, lost, champion, winningStreak,
                                                brokenStreak, lightning, district)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Loot, exp, cash)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Task, id, progress, claimed, unlockAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTasks, periodStart, slots, finished, claimedMilestones)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Season, start, tasks, claimedChapters, passPaid, claimedFreeLevels,
                                                claimedPaidLevels)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopSlot, id, count, price, bought)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopState, day, slots, refreshes, oneTicketPacks, threeTicketPacks,
                                                goldPassClaimed, goldPassUntil, purchased)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Mail, id, title, content, attachment, sentAt, status)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, plat, openId, nick, avatar, createdAt, guide, gold, gems,
                                                props, chest, heroes, cards, backgrounds, background, vipUntil, points,
                                                claimedMainLine, standing, daysPlayed, day, lootToday, lootOfLastMatch,
                                                daily, season, shop, mails)

namespace {

/// A user id is this plus the account's row number.
constexpr int kFirstUserId = 100000;
// How long a statement waits for another connection's lock before it fails, which `Run` reports as
// an exception.
constexpr int kBusyTimeoutMs = 2000;

std::optional<Account> First(std::vector<Account> accounts) {
    return accounts.empty() ? std::nullopt : std::optional(std::move(accounts.front()));
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : _database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    // The result of opening is not tested here: after a failure the schema statement below fails
    // too, and the handle supplies the message. Taking ownership first means that the handle is
    // closed even when the constructor throws.
    _database.reset(opened);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    constexpr const char* kSchema =
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, open_id TEXT UNIQUE, state TEXT NOT NULL)";
    if (sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), sqlite3_errmsg(opened)));
    }
}

// "100007" looks up row 7. The parse stops at the first character that is not a digit, so
// "100007x" reaches row 7 too, and only the comparison with the whole `userId` turns it away.
std::optional<Account> AccountStore::Find(const std::string& userId) const {
    unsigned number = 0;
    std::from_chars(userId.data(), userId.data() + userId.size(), number);
    auto account = First(Run("SELECT id, state FROM accounts WHERE id = ?", {std::to_string(number - kFirstUserId)}));
    return account && account->userId == userId ? account : std::nullopt;
}

std::optional<Account> AccountStore::FindByOpenId(const std::string& openId) const {
    return First(Run("SELECT id, state FROM accounts WHERE open_id = ?", {openId}));
}

std::vector<Account> AccountStore::All() const {
    return Run("SELECT id, state FROM accounts ORDER BY id");
}

std::string AccountStore::Stored(const Account& account) {
    // Bytes that are not UTF-8 are stored as replacement characters; the default error handler
    // would throw instead.
    return nlohmann::json(account).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Account AccountStore::Add(Account account) {
    // RETURNING hands back the new row, and with it the number that SQLite chose. A second account
    // with the same `openId` violates UNIQUE and throws.
    constexpr const char* kInsert = "INSERT INTO accounts (open_id, state) VALUES (?, ?) RETURNING id, state";
    return Run(kInsert, {account.openId, Stored(account)}).at(0);
}

void AccountStore::Update(const std::string& userId, const std::function<void(Account&)>& change) {
    // IMMEDIATE takes the write lock before the read, so no other connection can change the
    // account between `Find` and the UPDATE. Transactions do not nest, so `change` must not call
    // `Update` on the same store.
    Run("BEGIN IMMEDIATE");
    try {
        auto account = Find(userId);
        Require(account.has_value(), "no such account");
        change(*account);
        // `change` must leave `id` alone, because it selects the row here. The `open_id` column is
        // not rewritten, so `FindByOpenId` keeps searching for the value given to `Add`.
        Run("UPDATE accounts SET state = ? WHERE id = ?", {Stored(*account), std::to_string(account->id)});
        Run("COMMIT");
    } catch (...) {
        // Bypasses `Run`, so that a failing rollback cannot throw and hide the first error.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Account> AccountStore::Run(const char* sql, const std::vector<std::string>& arguments) const {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> cleanup(statement, sqlite3_finalize);

    std::vector<Account> rows;
    if (status == SQLITE_OK) {
        for (int index = 0; const std::string& argument : arguments) {
            // SQLITE_STATIC makes no copy, so the texts must outlive the statement; `arguments`
            // does, as the statement is finalized when `Run` returns. Row numbers are bound as
            // text as well, and the INTEGER column converts them for the comparison.
            sqlite3_bind_text(statement, ++index, argument.data(), static_cast<int>(argument.size()), SQLITE_STATIC);
        }
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* state = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            Account& account = rows.emplace_back(nlohmann::json::parse(state).get<Account>());
            account.id = sqlite3_column_int(statement, 0);
            account.userId = std::to_string(kFirstUserId + account.id);
        }
    }
    // A failed prepare skips the loop and a failed step ends it, so both arrive here with a status
    // other than SQLITE_DONE.
    if (status != SQLITE_DONE) throw std::runtime_error(fmt::format("accounts: {}", sqlite3_errmsg(_database.get())));
    return rows;
}

}  // namespace Yoln::Servers
