#pragma once

#include <string_view>

#include "net/records/CardRecords.h"
#include "net/records/HeroVo.h"

namespace Yoln {

/// A player in a match. The match keeps one for each player and merges the server's copies into it, so whoever holds
/// it sees the new values.
struct UserVo final : BaseVo {
    static constexpr const char* READY = "Ready";
    static constexpr const char* WON = "Won";
    static constexpr const char* LOST = "Lost";

    bool InTeam = false;
    std::string UserId;
    std::string NickName;
    std::string Avatar;
    std::string SceneName;  ///< the backdrop of the player's home
    int GameWinningStreak = 0;
    int GameLastWinningStreak = 0;
    int Money = 0;
    HeroVoPtr heroVo;    ///< null until the server sends one
    std::string Target;  ///< user id of this turn's opponent
    int HomeIndex = 0;
    bool HomeCourt = false;  ///< this turn's duel is at this player's home
    int Hp = 0;
    std::vector<CardVoPtr> CardVos;
    std::vector<CardBasePtr> CardPool;
    bool LockRefresh = false;
    int WinningStreak = 0;  ///< duels in a row; negative for losses
    int HpOnStart = 0;      ///< at the start of the turn
    int Order = 0;          ///< finishing place; 0 while alive
    std::string Status;
    bool IsMirror = false;
    std::vector<GenreVoPtr> Genres;
    std::vector<std::string> HeroPool;  ///< ids of the heroes on offer
    int RefreshHeroPoolTimes = 0;
    std::string HeroSelectedPre;
    std::vector<CardData> CardDataList;  ///< bought in this turn
    bool Vip = false;
    int Exp = 0;
    int Diamond = 0;
    int Crown = 0;          ///< won in this match
    int CurrentCrown = -1;  ///< held after it; -1 while rank tiers are locked
    int RefreshEquipmentsPoolTimes = 0;
    int V_Exp = 0;
    int V_Diamond = 0;
    int Bounty = 0;
    std::optional<Sfs::Object> AddMoneyMsg;  ///< the parts of the turn's income

    // Not on the wire: the match keeps these.
    int LastWinningStreak = 0;
    int HpCastCurTurn = 0;  ///< hit points lost in this turn
    bool DeadTip = false;   ///< the elimination has been announced

    bool Dead() const { return Hp <= 0; }
    /// The side of a duel on which the player's hero stands. The local player is always on the right.
    bool InLeft() const;
    /// The interest that the player's gold earns.
    int MoneyTaxi() const;
    /// How many cards of each level were bought in this turn, as a line of text.
    std::string CardDataListInfo() const;

    /// Null when the player has none of that id.
    CardVoPtr QueryCardByConfId(std::string_view confId) const;
    CardBasePtr QueryCardFromPool(std::string_view id) const;
    GenreVoPtr QueryGenre(std::string_view id) const;

    /// Takes over what changes during a match; identity, the hero choice and the match's own bookkeeping stay. A record
    /// without a hero shares that of `from`. `inBattle` is as for `HeroVo::SyncFrom`.
    void SyncFrom(const UserVo& from, bool inBattle);

    std::optional<Sfs::Object> ToSfsObject() const override;
    UserVo& ParseFromSfsObject(const Sfs::Object& obj) override;
};

using UserVoPtr = std::shared_ptr<UserVo>;

}  // namespace Yoln
