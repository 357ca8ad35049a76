#pragma once

#include <functional>
#include <optional>

#include "core/MonoSingleton.h"
#include "net/account/MailVO.h"
#include "net/account/RankingVO.h"
#include "net/api/ApiResponseData.h"
#include "net/api/Json.h"
#include "net/socket/Replies.h"

namespace Yoln {

enum class GetItemFromType;
struct Shop;

/// One operation for each endpoint of the account server and each command of the game servers.
///
/// Callbacks may be empty. They run in a later frame, often after the screen that asked has gone, so pass them through
/// `Bind`. Nothing is retried, and two calls of one operation are both sent.
class APIMgr final : public MonoSingleton<APIMgr> {
public:
    template <class T>
    using Callback = std::function<void(const T&)>;
    using Done = std::function<void()>;

    static constexpr std::string_view GROUP_SIMULATE = "SIMULATE";
    static constexpr std::string_view GROUP_LOBBY = "LOBBY";

    // The account server: the envelope.

    /// Posts `data` to the path and passes on the reply's text; nothing when the exchange failed.
    void RequestHttp(std::string_view apiName, const Json& data, Callback<std::optional<std::string>> onApiResponse);
    /// The same, but sets the clock from the reply and passes on its records. A refusal goes to `failed` instead.
    void RequestHttpAPI(std::string_view apiName, const Json& data, Callback<ApiResponseData> onApiResponse,
                        Done failed = {});

    // Endpoints that leave `DataMgr` alone, and do not call `finished` when they fail.

    /// A statistics event.
    void Dc(const std::string& key);
    void Login(Callback<UserInfoVOPtr> finished, Done failed = {});
    /// Records the tutorial's stage.
    void Guide(const std::string& flag);
    /// Its reply is not read: `failed` hears of a refusal, a failed exchange or unreadable bytes.
    void ChangeInfo(const std::string& nick, const std::string& avatar, Done failed = {});
    void ChangeBg(const std::string& scene);
    void SetUserLocation(const std::string& pos, Callback<ApiResponseData> finished);
    void GetDetail(Callback<ApiResponseData> finished, Done failed = {});
    void UpdateUserBoxInfo(Callback<ApiResponseData> finished);
    void OpenBox(int keep_win, Callback<ApiResponseData> finished, Done failed = {});
    /// Answers the chest's new state; null when there is none.
    void ConfirmBox(Callback<HomeBoxInfoVOPtr> finished);
    void BoxkeepWin(int keepWin, Callback<ApiResponseData> finished);

    /// Whether a chat text may be sent; false when the check fails.
    void MsgSecCheck(const std::string& msg, Callback<bool> finished);
    /// Answers the ranking's time and one page of it. A failure is no rows, dated five minutes ahead.
    void getRanking(int page, const std::string& adCode,
                    std::function<void(std::int64_t stamp, const std::vector<RankingVO>& rows)> onFinished);

    // Endpoints that update `DataMgr` and then call back, after a failure too (with null, where they pass a record).
    // Claims show their rewards through the reward sequence.

    void FinishTask(const std::string& task_id, Callback<HomeBoxInfoVOPtr> finished);
    void getAllTask(Done onFinished = {});
    /// Like `finishWeeklyTask`, marks the task as claimed at once, and undoes that if the server refuses.
    void finishDailyTask(const std::string& pos, Done onFinished);
    void getDailyAmountReward(const std::string& amount, Done onFinished);
    void changeDailyTask(const std::string& pos, Done onFinished);
    void finishWeeklyTask(const std::string& week, const std::string& day, Done onFinished);
    void getChapterReward(const std::string& week, Done onFinished);
    /// `pay` is 0 for the free track and 1 for the paid one.
    void getPassReward(int level, int pay, Done onFinished);

    void getAllEmail(Done onFinished = {});
    /// Takes effect at once, a claim's popups included. A claim that the server refuses is undone.
    void changeMailStatus(std::vector<MailVOPtr> mails, int newStatus, Done onFinished = {});

    void UpgradeHero(const std::string& hero_id, int to_level, Callback<HomeHeroVOPtr> finished);
    void UpgradeSkill(const std::string& skill_id, int to_level, Callback<HomeSkillVOPtr> finished);

    void getUserShopInfo(Done onFinished = {});
    void buyBoxTicket(const Shop& shop, Done onFinished);
    /// `index` is the slot's `pos`.
    void buyCard(const std::string& index, Done onFinished);
    void refreshCard(Done onFinished);
    void getMoneyPassReward(Done onFinished);
    /// The gold pass, or else the season pass.
    void buyPass(bool isMoneyType, Done onFinished);
    void buyShopItem(const Shop& item, Done onFinished);
    /// Unlike the others, calls back only on success.
    void buyPrivilege(const Shop& item, Done onFinished);

    // The reward sequence: credits everything at once, then shows a popup for each item and opens each chest that has
    // draws, one after another. `fromBox` gives those chests their look.

    /// `rs` is an array of box texts.
    void OnTaskReward(const Json& rs, std::optional<ItemVO> fromBox);
    void OnRewardBoxInfos(std::vector<HomeBoxInfoVOPtr> boxs, std::optional<ItemVO> fromBox,
                          GetItemFromType itemFromType);

    // Commands to a game server's zone.

    void UpdateUserDetail(const std::string& nick, const std::string& avatar, const std::string& unlock,
                          const std::string& teamCode, bool refreshCode, Callback<UserDetailReply> finished);
    void UpdateUserDetailToBattle(const std::string& nick, const std::string& avatar, Done finished);
    void QueryRoom(const std::string& roomName, Callback<std::optional<Sfs::Object>> finished);
    void JoinRoom(const std::string& roomName,
                  std::function<void(bool joined, const std::string& errorMessage)> finished);

    // Commands to the lobby room. Like all room commands they are dropped, without a call back, outside a room.

    void QueryUsersInLobbyRoom(const std::vector<std::string>& userIds, Callback<LobbyUsersReply> finished);
    void KickFromTeam(const std::string& targetUserId, Done finished = {});
    void SetRoomSize(int size, Callback<bool> finished);
    void SyncUserScene(const std::string& scene, Callback<bool> finished);
    /// Only the first tutorial battle's reply names a room.
    void CreateGuideRoom(int roomType, Callback<BattleRoomTicket> finished);
    /// Starts or cancels matching. The callback's `match` is the one that was sent.
    void Match(bool match, std::function<void(bool match, bool success, const std::string& msg)> finished);
    void AcceptInvitationOutGame(const std::string& inviterId, const std::string& code,
                                 Callback<MembersReply> finished);
    void LeaveCurrentTeam(Done finished);
    void UpdateUserStatus(int status);
    void MatchBountyMode(Callback<MembersReply> finished);

    // Commands to a battle room.

    /// The server knows the name and picture already, so they are not sent.
    void CreateUser(const std::string& nickName, const std::string& avatar, Callback<CreateUserReply> finished);
    void LoadingFinished(Done finished);
    void SelectHero(const std::string& heroConfId, bool confirmed, Callback<CommandReply> finished = {});
    void RefreshHeroPool(Callback<HeroPoolReply> finished);
    void ExtraVote(int extraModeId);
    void UserReady(const std::string& userId);
    /// Null when the reply carries no player.
    void UserSync(const std::string& userId, Callback<UserVoPtr> finished);
    void UsersSync(Callback<UserList> finished);
    void UserLockCardPool(const std::string& userId, bool lockIt);
    void UserRefreshCardPool(const std::string& userId, Callback<UserReply> finished);
    void UserBuyCard(const std::string& userId, const std::string& cardId, Callback<UserReply> finished);
    void SelectEquipment(const std::string& userId, const std::string& equipmentId, Callback<EquipmentReply> finished);
    void RefreshEquipmentsPool(const std::string& userId, Callback<EquipmentPoolReply> finished);
    void AdmitDefeat(Callback<CommandReply> finished);
    void LeaveBattle(Done finished = {});
    void GuideStartATurn(Done finished = {});
    void GuideChangeFirstCard();
    void GuideCanRefreshPurpleCard(Done finished = {});
    void GuideCanRefreshGoldCard(Done finished = {});

    static void DebugLog(std::string_view msg) { Log::Info("{}", msg); }
    static void DebugLogError(std::string_view msg) { Log::Error("{}", msg); }

private:
    Routine RewardBoxInfosRoutine(std::vector<HomeBoxInfoVOPtr> boxs, std::optional<ItemVO> fromBox,
                                  GetItemFromType itemFromType);
};

}  // namespace Yoln
