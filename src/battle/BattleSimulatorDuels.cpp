/*
 * Settles duels: takes heroes out of the fight, charges the losers Hp, keeps the streaks and
 * announces the results. SettleDuel handles a fallen hero and SettleDraws the fights still open;
 * both pay through Charge, which hands the player to CheckOrder for a final place. Stakes depend
 * on the opponent's streak, so the order of streak changes and payments matters. An admitted
 * defeat merges the pushed figures and charges nothing.
 */
#include "battle/BattleSimulator.h"
#include "battle/actors/HeroComponent.h"
#include "battle/extra/ExtraModes.h"
#include "battle/rules/DuelStakes.h"
#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "guide/GuideMgr.h"
#include "net/Saturating.h"
#include "net/socket/SfsEvents.h"
#include "ui/toasts/ToptipManager.h"

namespace Yoln {
namespace {

constexpr int kTutorialRoomSize = 2;

struct Announcement {
    const char* icon;
    const char* sound;
};

constexpr std::pair<int, Announcement> kWinningStreaks[] = {
    {3, {"三连胜", "Audios/Message/sanliansheng"}},
    {5, {"五连胜", "Audios/Message/wuliansheng"}},
    {10, {"无人能挡", "Audios/Message/wurennengdang"}},
    {20, {"登峰造极", "Audios/Message/dengfengzaoji"}},
};
constexpr Announcement kWerewolfSlain{"击杀狼人", "Audios/Message/zhongjie"};
constexpr Announcement kStreakEnded{"终结", "Audios/Message/zhongjie"};
constexpr Announcement kLongStreakEnded{"弑神", "Audios/Message/shishen"};
constexpr int kNotableStreak = 5;
constexpr int kLongStreak = 10;

/// Takes a hero out of the fight with `HeroComponent::Won`, `Lost` or `Draw`.
void Withdraw(HeroComponent& hero, void (HeroComponent::*outcome)()) {
    // CheckDuels and SettleDraws pass over a hero once this is set, so a duel is not settled
    // twice.
    hero.Vo->SetDone(true);
    hero.SetSpeed(1);
    (hero.*outcome)();
}

void ShowOutcomeInList(const UserVo& player) {
    Dispatch(EventConst::RefreshUserItemInBattle, player.UserId);
    Dispatch(EventConst::DelMatchIconInUserItemInBattle, player.UserId);
}

// Positive streaks count wins and negative ones losses: a loss after 4 wins leaves
// LastWinningStreak at 4 and WinningStreak at -1, and a loss at -2 gives -3.
void CountLoss(UserVo& player) {
    player.LastWinningStreak = player.WinningStreak;
    player.WinningStreak = std::min(player.WinningStreak, 0) - 1;
}

}  // namespace

// Settling marks both heroes done, so if two who target each other are down together, the one
// earlier in _heroes loses.
void BattleSimulator::CheckDuels() {
    for (const HeroRef& hero : _heroes) {
        if (const HeroVo& vo = *hero->Vo; !vo.Done() && vo.Hp <= 0 && !vo.Dead) SettleDuel(*hero);
    }
}

void BattleSimulator::SettleDuel(HeroComponent& loser) {
    const UserVoPtr& lost = loser.Player();
    const HeroRef winner = QueryHeroByUserId(lost->Target);
    const UserVoPtr won = winner ? winner->Player() : nullptr;
    // Must not be empty, for RemoveCardVfx takes an empty list to mean the effects of all heroes.
    std::vector heroIds{loser.Vo->Id};
    if (winner) {
        Withdraw(*winner, &HeroComponent::Won);
        won->Status = UserVo::WON;
        // Raised before the stake is worked out, so the loser pays by a streak that includes this
        // win: 2 becomes 3, and -3 becomes 1.
        if (!won->IsMirror) won->WinningStreak = std::max(won->WinningStreak, 0) + 1;
        ShowOutcomeInList(*won);
        heroIds.push_back(winner->Vo->Id);
    }

    Withdraw(loser, &HeroComponent::Lost);
    lost->Status = UserVo::LOST;
    if (won && !lost->IsMirror) {
        Charge(lost, *won, DuelStakes::OfLoss(_turn, won->WinningStreak));
        // Has to come before ShowVsResultMessage, which reads the LastWinningStreak set here.
        CountLoss(*lost);
        ShowVsResultMessage(won, lost);
    }
    ShowOutcomeInList(*lost);
    RemoveCardVfx(heroIds);
}

// A draw counts as a loss for both sides. With streaks of 4 and 2, the first player pays by 2 and
// the second by 4, and then both go to -1; counting the first loss at once would let the second
// pay by -1.
void BattleSimulator::SettleDraws() {
    std::vector<UserVoPtr> drawn;
    for (const HeroRef& hero : _heroes) {
        const UserVoPtr& player = hero->Player();
        if (hero->Vo->Done() || player->Dead()) continue;
        Withdraw(*hero, &HeroComponent::Draw);
        player->Status = UserVo::LOST;
        drawn.push_back(player);
        if (const UserVoPtr opponent = QueryUser(player->Target); opponent && !player->IsMirror) {
            Charge(player, *opponent, DuelStakes::OfDraw(_turn, opponent->WinningStreak));
        }
    }
    // Streaks end only now that everyone has paid by them.
    for (const UserVoPtr& player : drawn) {
        if (!player->IsMirror) {
            CountLoss(*player);
            if (const UserVoPtr opponent = QueryUser(player->Target)) ShowVsResultMessage(opponent, player);
        }
        ShowOutcomeInList(*player);
    }
}

// With Hp 10 and a stake of 6 against an enemy, 12 is asked: Hp falls to -2, or stays at 10 if
// UserHasReverseTimes spends a reversal and returns 0.
void BattleSimulator::Charge(const UserVoPtr& player, const UserVo& opponent, int stake) {
    const Extra1* feuds = ExtraAs<Extra1>();
    const bool doubled = feuds && feuds->AreEnemies(player->UserId, opponent.UserId);
    player->HpCastCurTurn = stake;
    // The server's figures come in only now and then; until they do, losses pile up here.
    player->Hp = SaturatingAdd(player->Hp, -UserHasReverseTimes(*player, doubled ? 2 * stake : stake));
    CheckOrder(player, false);
}

// Places are given from the last upwards: in a room of 8 with 2 players placed, the next gets
// Order 6. The player must not have an Order yet, or they count among the placed. The pointer is
// taken by value because the erase below would shift a reference into _userVos.
void BattleSimulator::CheckOrder(UserVoPtr player, bool finished) {
    if (player->IsMirror || (!finished && !player->Dead())) return;
    const auto placed =
        std::ranges::count_if(_userVos, [](const UserVoPtr& other) { return !other->IsMirror && other->Order > 0; });
    player->Order = (GuideMgr::Instance().IsGuide ? kTutorialRoomSize : RoomSize) - static_cast<int>(placed);
    if (!finished) SomeoneEliminated(*player);

    // With Order below 1 the erase is not reached and the list stays as it is. The insert is
    // capped at the list's end: Order 6 among 3 others goes to index 3.
    if (player->Order < 1 || std::erase(_userVos, player) == 0) return;
    _userVos.insert(_userVos.begin() + std::min<std::ptrdiff_t>(player->Order - 1, std::ssize(_userVos)), player);
}

void BattleSimulator::SomeoneEliminated(const UserVo& player) {
    if (player.CardVos.empty()) return;
    // The nickname goes in last, so that nothing in it is taken for a placeholder.
    const i18n::Parameters values{{"1", std::to_string(player.CardVos.size())}, {"0", Text::Escape(player.NickName)}};
    ToptipManager::AddMessage(i18n::_("someone_eliminated", "someone_eliminated", values));
}

void BattleSimulator::ShowVsResultMessage(const UserVoPtr& winner, const UserVoPtr& loser) {
    if (IsShowingResultView()) return;
    const auto announce = [&](Announcement what) {
        const auto speak = InMatch([this, what](const auto&...) { PlayMessageAudio(what.sound); });
        ToptipManager::AddMessageWins(winner.get(), what.icon, loser.get(), speak);
    };

    const Extra2* hunt = ExtraAs<Extra2>();
    if (hunt && winner == MyUser() && hunt->IsWerewolf(loser->UserId)) announce(kWerewolfSlain);
    for (const auto& [wins, announcement] : kWinningStreaks) {
        if (winner->WinningStreak == wins) announce(announcement);
    }
    // A streak of 7 gives kStreakEnded and one of 12 kLongStreakEnded. The next loss in a row
    // makes this negative, so the same streak is not announced as ended again.
    if (loser->LastWinningStreak >= kNotableStreak) {
        announce(loser->LastWinningStreak >= kLongStreak ? kLongStreakEnded : kStreakEnded);
    }
}

void BattleSimulator::PlayMessageAudio(const std::string& tag) {
    _cachedAudioBundles.Load<AudioClip>(tag, [this](const std::shared_ptr<AudioClip>& clip) {
        auto& source = Owner().GetOrAdd<AudioSource>();
        source.mute = !SoundManager::Instance().EffectSoundEnabled();
        source.PlayOneShot(clip);
    });
}

// The winner is optional in the push, while the loser is settled in any case. The player's own
// defeat leads to ShowDeathOnce in place of the elimination message.
void BattleSimulator::OnSomebodyAdmitDefeat(const DefeatAdmitted& push) {
    const auto settle = [this](const UserVoPtr& fresh, void (HeroComponent::*outcome)()) {
        const UserVoPtr player = MergeOrAppend(fresh);
        if (const HeroRef hero = QueryHeroByUserId(player->UserId)) Withdraw(*hero, outcome);
        ShowOutcomeInList(*player);
        return player;
    };
    if (push.winner) settle(push.winner, &HeroComponent::Won);
    const UserVoPtr lost = settle(push.lost, &HeroComponent::Lost);
    if (lost == MyUser()) {
        ShowDeathOnce();
    } else {
        SomeoneEliminated(*lost);
    }
}

}  // namespace Yoln
