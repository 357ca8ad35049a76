#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "servers/common/Time.h"

namespace Yoln::Servers {

namespace ItemId {
inline constexpr const char* kChestTicket = "I1";
inline constexpr const char* kHeroRefresh = "I2";
inline constexpr const char* kGold = "I3";
inline constexpr const char* kGems = "I8";
inline constexpr const char* kCoupon = "I10";
}  // namespace ItemId

/// The last value of `Account::guide`.
inline constexpr int kTutorialFinished = 3;

/// A hero or a card in the collection.
struct Collected {
    /// 0 for a hero known only by its fragments.
    int level = 0;
    int fragments = 0;
};

struct Chest {
    static constexpr int kMaxFreeTickets = 3;
    static constexpr UnixSeconds kSecondsPerTicket = 30 * 60;

    int tickets = 0;
    /// When the wait for the next free ticket began; 0 while none is due.
    UnixSeconds timerStart = 0;
    /// The box text of a chest that is opened but not yet confirmed.
    std::string contents;
};

/// What matches have earned.
struct Standing {
    /// The `MainLineExt` row of the unlocked room.
    std::string scene;
    /// Negative while the rank tiers are locked.
    int crown = -1;
    int won = 0;
    int lost = 0;
    int champion = 0;
    int winningStreak = 0;
    /// The streak that the last defeat ended, until the player has kept it or given it up.
    int brokenStreak = 0;
    /// Chest energy waiting to be spent.
    int lightning = 0;
    /// The `District` of the regional ranking.
    std::string district = "0";
};

/// Experience and gems from matches, which are capped by the day.
struct Loot {
    int exp = 0;
    int cash = 0;
};

struct Task {
    /// The `TaskWeekly` row.
    std::string id;
    /// The task can be claimed once this reaches the row's target.
    int progress = 0;
    bool claimed = false;
    /// While not 0, a daily slot is locked and gets its next task at this time.
    UnixSeconds unlockAt = 0;
};

/// The six daily slots, "a" to "f", and their milestones. They are dealt anew each week.
struct DailyTasks {
    UnixSeconds periodStart = 0;
    std::array<Task, 6> slots;
    int finished = 0;
    /// The `Challenge` values whose rewards are claimed.
    std::set<int> claimedMilestones;
};

/// The four weekly chapters and the season pass.
struct Season {
    /// The start of the first chapter; each further one opens a week later.
    UnixSeconds start = 0;
    /// Every weekly row, in table order.
    std::vector<Task> tasks;
    std::set<int> claimedChapters;
    bool passPaid = false;
    std::set<int> claimedFreeLevels;
    std::set<int> claimedPaidLevels;
};

struct ShopSlot {
    /// A hero or a card, of which `count` fragments are sold.
    std::string id;
    int count = 0;
    int price = 0;
    bool bought = false;
};

struct ShopState {
    /// The start of the day for which the slots and the counts below stand.
    UnixSeconds day = 0;
    /// Position "1" first.
    std::vector<ShopSlot> slots;
    int refreshes = 0;
    int oneTicketPacks = 0;
    int threeTicketPacks = 0;
    bool goldPassClaimed = false;

    UnixSeconds goldPassUntil = 0;
    /// The `Shop` rows ever bought.
    std::set<std::string> purchased;
};

struct Mail {
    enum class Status { Deleted = -1, New, Read, Claimed };

    std::string id;
    std::string title;
    std::string content;
    /// A box text, or empty.
    std::string attachment;
    UnixSeconds sentAt = 0;
    Status status = Status::New;
};

/// Everything that is stored about one player. A new field goes into AccountStore.cpp's lists too.
struct Account {
    int id = 0;
    /// The player's name on every server.
    std::string userId;
    std::string plat;
    std::string openId;
    std::string nick;
    /// An address, or a sprite of the atlas "HeroIcon".
    std::string avatar;
    UnixSeconds createdAt = 0;
    /// The tutorial's progress, from 0.
    int guide = 0;

    std::int64_t gold = 0;
    std::int64_t gems = 0;
    /// Items other than gold, gems, tickets and fragments.
    std::map<std::string, int> props;
    Chest chest;
    std::map<std::string, Collected> heroes;
    std::map<std::string, Collected> cards;
    /// Template names of `Scene` rows.
    std::set<std::string> backgrounds;
    std::string background;
    UnixSeconds vipUntil = 0;

    /// Main-line progress.
    int points = 0;
    std::set<std::string> claimedMainLine;
    Standing standing;

    int daysPlayed = 0;
    /// The start of the last day played, to which the loot belongs.
    UnixSeconds day = 0;
    Loot lootToday;
    /// The part of `lootToday` that the reward screen adds by itself.
    Loot lootOfLastMatch;

    DailyTasks daily;
    Season season;
    ShopState shop;
    std::vector<Mail> mails;
};

}  // namespace Yoln::Servers
