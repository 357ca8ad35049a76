#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "servers/accounts/Account.h"

struct sqlite3;

namespace Yoln::Servers {

/// The accounts, in SQLite. A failure of the database throws `std::runtime_error`.
class AccountStore {
public:
    /// Creates the file when it is missing; ":memory:" keeps nothing.
    explicit AccountStore(const std::filesystem::path& file);

    std::optional<Account> Find(const std::string& userId) const;
    std::optional<Account> FindByOpenId(const std::string& openId) const;
    /// In the order of their creation.
    std::vector<Account> All() const;

    /// The whole state of an account as it is stored, which tells whether two are the same.
    static std::string Stored(const Account& account);

    /// Stores a new account and returns it with its `id` and `userId`.
    Account Add(Account account);
    /// Reads, changes and stores an account in one transaction: when `change` throws, nothing is stored.
    /// Throws `Refused` when there is no such account.
    void Update(const std::string& userId, const std::function<void(Account&)>& change);

private:
    /// Runs one statement; a query's rows must be an account's id and state.
    std::vector<Account> Run(const char* sql, const std::vector<std::string>& arguments = {}) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace Yoln::Servers
