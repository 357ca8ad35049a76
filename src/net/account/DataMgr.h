#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/MonoSingleton.h"
#include "core/events/Event.h"
#include "net/account/HomeBoxInfoVO.h"
#include "net/account/MailVO.h"
#include "net/account/MallVO.h"
#include "net/account/RankingVO.h"
#include "net/account/TaskRecords.h"
#include "net/api/ApiResponseData.h"

namespace Yoln {

struct MainLineExt;

namespace AccountEvents {
inline constexpr Event<bool> ItemBountyUnlock{"ItemBountyUnlock"};
}

/// The client's copy of the account. What the player gains or spends is applied here at once, and the next reply that
/// carries the account overwrites it. Changes are announced with "UpdateUserBoxInfo".
///
/// The account and the chest are null until the login, and the battle standing until `GetUserDetail` has answered.
/// Stamps are server seconds.
class DataMgr final : public MonoSingleton<DataMgr> {
public:
    using Done = std::function<void()>;

    /// Dispatches "UpdateUserBoxInfo" with the chest.
    void AnnounceBox() const;
    /// The same without a payload.
    static void AnnounceChange();

    // The account.

    const UserInfoVOPtr& userInfo() const { return _userInfo; }
    /// Stores the record and decodes its packed texts, which replaces `homeBoxInfo`. Null is ignored.
    void SetUserInfo(UserInfoVOPtr user);
    /// Stores the account and the battle standing, each when the reply has it.
    void StoreUserAndBattle(const ApiResponseData& data);
    void UpdateUserDetailData(const ApiResponseData& data);
    /// Fetches the whole account; `failed` hears of a refused, lost or unreadable reply. One fetch is under way at a
    /// time: a call made meanwhile waits for its answer, so that a server that hangs is not sent a pile of them.
    void GetUserDetail(Done onFinish = {}, Done failed = {});
    void SetUserLocation(const std::string& pos, Done onFinish = {});
    /// From "stamp,claimed|claimed,finished".
    void ParseDailyAmount(std::string_view strArr);
    /// Replaces the account's items by the JSON text {id: count}; an empty text changes nothing.
    void ParseUserProps(std::string_view props);

    bool vip_selectHero() const;
    bool vip_statCards() const { return vip_selectHero(); }
    bool IsItemBountyUnlock() const { return _IsItemBountyUnlock; }
    void SetIsItemBountyUnlock(bool unlocked);
    bool DuanweiUnlocked() const { return battleInfo && battleInfo->crown >= 0; }
    /// Null while rank tiers are locked.
    const DuanWei* GetUserDuanwei() const;
    /// The type of room that the main line has unlocked; null, and size 0, while that is unknown.
    const MainLineExt* UnLockRoom() const;
    int UnLockRoomSize() const;
    /// `myTarget` is what the mode picked for the local player; nothing leaves the targets as they were.
    void SetExtraModeVo(int extraId, std::string wonUserId, std::optional<std::string> myTarget);

    // The chest.

    /// Announces the chest, asking the server first unless the ticket timer is still running.
    void UpdateUserBoxInfo();
    /// Has the server fill the chest. Ignored while an earlier call is unanswered.
    void OpenBox(int keepWin);
    void BoxKeepWin(int keep, bool dispatch);
    /// Takes the chest's fragments into the collections.
    void ConfirmBox();

    // Items and collections.

    /// How much of an item the account holds.
    ItemVO GetUserItem(const std::string& itemId) const;
    /// Adds `Count`, which is negative for spending.
    void ChangeUserItem(const ItemVO& item);
    int CashCoupon() const;

    std::vector<HomeHeroVOPtr> GetUserHeroPack() const { return heroes; }
    std::vector<HomeSkillVOPtr> GetUserCardPack() const { return skills; }
    /// Null when the account has no record of it.
    HomeHeroVOPtr GetUserHeroFrame(std::string_view heroID) const;
    HomeSkillVOPtr GetUserCardFrame(std::string_view cardID) const;
    /// Every card that the unlocked room can offer, owned or not, at level 1 or above.
    std::vector<HomeSkillVOPtr> GetUserCardsUnlocked();
    /// Adds fragments; a count of 0 gives the whole hero.
    void ChangeHeroCard(const std::string& heroId, int count);
    void ChangeSkillCard(const std::string& Id, int count);
    /// Replaces the record of the same id, or adds it.
    void AddHeroCard(const HomeHeroVOPtr& card);
    void AddSkillCard(const HomeSkillVOPtr& card);

    // Shop and mail.

    bool IsFirstMallBuyGold(std::string_view mallGoldId) const;
    void MarkFirstMallBuyGold(const std::string& mallGoldId, bool Paid);
    /// The shop state, made empty if it has not been fetched.
    MallVO& EnsureMallData();

    /// The mails that are not deleted.
    const std::vector<MailVOPtr>& mails();
    /// Marks the unread mails that the previous list lacked as just arrived.
    void SetMails(std::vector<MailVOPtr> value);

    // Views of the ranking, the tasks and the season pass.

    /// Fetches a region's next page unless the cache has it. Within a second of the region's last fetch it does nothing
    /// and does not call back.
    void QueryRanking(const std::string& code, Done onFinish);
    void UpdateRanking(const std::string& code, const std::vector<RankingVO>& data);
    /// The cached rows by place, with the player's own row moved to where their crowns now put it.
    std::vector<RankingVO> GetRankingListOrdered(const std::string& code);
    RankingVO GetMyNewestRankingVO() const;
    /// Also sets `RankingUnlocked` once that step is reached.
    std::vector<MainLineTaskVOPtr> GetMainLineTasks();
    TaskTypeVO GetTaskTypes(TaskWeekly::TaskType type) const;
    /// The stored task, or a blank one for that row; null when there is no such row either.
    TaskWeeklyVOPtr GetWeeklyTask(const std::string& taskID) const;
    std::vector<TaskPassedVO> GetTaskPassedDatas() const;

    HomeBoxInfoVOPtr homeBoxInfo;
    HomeBattleVOPtr battleInfo;
    HomeBattleRoomVOPtr battleRoomInfo;  ///< null outside a battle
    std::vector<HomeBattleTeamVO> battleTeamList;
    std::vector<HomeSkillVOPtr> skills;
    std::vector<HomeHeroVOPtr> heroes;
    std::optional<ExtraModeVO> extraMode;
    MallVOPtr mallData;  ///< null until the shop has been fetched

    std::vector<TaskWeeklyVOPtr> weeklyTasks;  ///< the daily tasks, then the weekly ones
    std::vector<std::string> week_reward;      ///< the weeks whose chapter reward is claimed
    std::vector<std::string> free_reward;      ///< the season-pass levels claimed on each track
    std::vector<std::string> pay_reward;
    std::int64_t weeklyStamp = 0;  ///< the season's start
    std::int64_t dailyRefreshStamp = 0;
    std::vector<std::string> dailyAmount;  ///< the activity amounts whose rewards are claimed
    int dailyFinished = 0;

    std::int64_t lootStamp = 0;
    std::int64_t lootExpToday = 0;
    std::int64_t lootCashToday = 0;
    std::int64_t gameDays = 0;
    std::int64_t gameDayStamp = 0;
    std::int64_t Vip_endStamp = 0;
    bool vip_seasonPay = false;

    bool RankingUnlocked = false;
    std::int64_t lastRankUpdateSeconds = 0;

private:
    void DecodeOtherInfo(std::string_view text);
    void DecodeBoxInfo(std::string_view text);
    void ChangeProp(const ItemVO& item);

    UserInfoVOPtr _userInfo;
    /// The callers of the fetch of the account that is under way, with what each does on success and on failure.
    std::vector<std::pair<Done, Done>> _detailAwaited;
    bool _IsItemBountyUnlock = false;
    std::vector<MailVOPtr> _mails;
    std::map<std::string, RankingQueryCacheData> rankingQueryCache;  // by region code
    std::map<std::string, std::vector<RankingVO>> rankingMap;
};

}  // namespace Yoln
