/*
 * Holds the wire table of a player, the merge of a newer server copy into the record that the
 * match keeps, and the figures derived from it. Reading fills a record through `kUserVo`;
 * `SyncFrom` then copies the changing members and hands the hero on to `HeroVo::SyncFrom`. The
 * lookups and figures read the current members at each call and cache nothing.
 */
#include "net/records/UserVo.h"

#include <set>

#include "net/FindBy.h"
#include "net/login/LoginMgr.h"
#include "net/records/Wire.h"

namespace Yoln {

namespace {

using Wire::Always;
using Wire::Optional;

// `NotSent` takes away only the writer: "23" is still required on reading, though `ToSfsObject`
// leaves it out. An absent "35" leaves `CurrentCrown` at its -1.
const Wire::Table<UserVo> kUserVo{
    Always<&UserVo::UserId>("0"),
    Always<&UserVo::NickName>("1"),
    Always<&UserVo::Avatar>("2"),
    Optional<&UserVo::Money>("3"),
    Optional<&UserVo::heroVo>("4"),
    Optional<&UserVo::Target>("5"),
    Always<&UserVo::HomeIndex>("6"),
    Always<&UserVo::HomeCourt>("7"),
    Optional<&UserVo::Hp>("8"),
    Optional<&UserVo::CardVos>("9"),
    Optional<&UserVo::CardPool>("10"),
    Optional<&UserVo::LockRefresh>("11"),
    Optional<&UserVo::WinningStreak>("12"),
    Optional<&UserVo::HpOnStart>("13"),
    Optional<&UserVo::Order>("14"),
    Optional<&UserVo::Status>("15"),
    Optional<&UserVo::IsMirror>("16"),
    Optional<&UserVo::Genres>("17"),
    Optional<&UserVo::HeroPool>("18").NotSent(),
    Optional<&UserVo::AddMoneyMsg>("19"),
    Optional<&UserVo::HeroSelectedPre>("22").NotSent(),
    Always<&UserVo::SceneName>("23").NotSent(),
    Optional<&UserVo::GameWinningStreak>("24").NotSent(),
    Optional<&UserVo::GameLastWinningStreak>("25").NotSent(),
    Optional<&UserVo::CardDataList>("26"),
    Optional<&UserVo::Exp>("27").NotSent(),
    Optional<&UserVo::Diamond>("28").NotSent(),
    Optional<&UserVo::RefreshHeroPoolTimes>("29").NotSent(),
    Optional<&UserVo::Crown>("30").NotSent(),
    Optional<&UserVo::InTeam>("31").NotSent(),
    Optional<&UserVo::Vip>("32").NotSent(),
    Optional<&UserVo::V_Exp>("33").NotSent(),
    Optional<&UserVo::V_Diamond>("34").NotSent(),
    Optional<&UserVo::CurrentCrown>("35").NotSent(),
    Optional<&UserVo::RefreshEquipmentsPoolTimes>("36").NotSent(),
    Optional<&UserVo::Bounty>("37").NotSent(),
};

constexpr int kGoldPerInterestStep = 100;
constexpr int kInterestPerStep = 10;
// Caps the interest at 10 steps of 10, so gold beyond 1000 earns nothing more.
constexpr int kMostInterestSteps = 10;

}  // namespace

// The local player is never on the left, and whoever duels them always is. In a duel between two
// others `HomeCourt` decides: the visitor stands on the left, the host on the right.
bool UserVo::InLeft() const {
    const std::string me = LoginMgr::Instance().UserId();
    return UserId != me && (Target == me || !HomeCourt);
}

// The division drops the remainder: 370 gold makes 3 steps and earns 30, while 1250 makes 12, is
// cut to 10 and earns 100.
int UserVo::MoneyTaxi() const {
    return std::min(Money / kGoldPerInterestStep, kMostInterestSteps) * kInterestPerStep;
}

std::string UserVo::CardDataListInfo() const {
    std::string info = "本回合卡牌统计：";
    std::set<int> listed;
    for (const CardData& card : CardDataList) {
        // The set only stops a level from being listed twice; the order is that of first purchase.
        // Levels 1, 2, 1 give two cards of level 1, then one of level 2.
        if (!listed.insert(card.Level).second) continue;
        const auto bought = std::ranges::count(CardDataList, card.Level, &CardData::Level);
        info += fmt::format("{0}级卡牌={1}张\t", card.Level, bought);
    }
    return info;
}

CardVoPtr UserVo::QueryCardByConfId(std::string_view confId) const {
    return FindBy(CardVos, &CardVo::ConfId, confId);
}

CardBasePtr UserVo::QueryCardFromPool(std::string_view id) const {
    return FindBy(CardPool, &CardBase::Id, id);
}

GenreVoPtr UserVo::QueryGenre(std::string_view id) const {
    return FindBy(Genres, &GenreVo::Id, id);
}

void UserVo::SyncFrom(const UserVo& from, bool inBattle) {
    // A hero already held is merged in place, so pointers to it stay valid. When `from` has none,
    // the held one stays.
    if (!heroVo) {
        heroVo = from.heroVo;
    } else if (from.heroVo) {
        heroVo->SyncFrom(*from.heroVo, inBattle);
    }
    NickName = from.NickName;
    Avatar = from.Avatar;
    SceneName = from.SceneName;
    // From here on `inBattle` plays no part: gold, hit points and cards are replaced during a
    // battle as well.
    Money = from.Money;
    Target = from.Target;
    HomeIndex = from.HomeIndex;
    HomeCourt = from.HomeCourt;
    Hp = from.Hp;
    WinningStreak = from.WinningStreak;
    HpOnStart = from.HpOnStart;
    Order = from.Order;
    Status = from.Status;
    CardVos = from.CardVos;
    CardPool = from.CardPool;
    LockRefresh = from.LockRefresh;
    Genres = from.Genres;
    AddMoneyMsg = from.AddMoneyMsg;
    CardDataList = from.CardDataList;
    Exp = from.Exp;
    Diamond = from.Diamond;
    Crown = from.Crown;
    CurrentCrown = from.CurrentCrown;
    InTeam = from.InTeam;
    Bounty = from.Bounty;
}

std::optional<Sfs::Object> UserVo::ToSfsObject() const {
    return kUserVo.Write(*this);
}

UserVo& UserVo::ParseFromSfsObject(const Sfs::Object& obj) {
    return kUserVo.Read(*this, obj);
}

}  // namespace Yoln
