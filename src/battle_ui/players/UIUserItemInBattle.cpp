/*
 * Fills one row of the player list from a user record. Show keeps the record and redraws four
 * parts in turn: identity, streak, standing and turn status. Each part hides or resets what the
 * new record may leave unused, so that a row can be reused for another player. ShowStatus hands a
 * lost turn to ShowLoss, and otherwise picks an icon from the player's status and the match's
 * status.
 */
#include "battle_ui/players/UIUserItemInBattle.h"

#include "battle/BattleSimulator.h"
#include "battle/extra/ExtraModes.h"
#include "battle_ui/Figures.h"
#include "core/config/records/Hero.h"
#include "core/util/ColorHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/login/LoginMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/LoopAnimations.h"

namespace Yoln {

namespace {

namespace Colors = R::UserInBattle;

constexpr Color kDeadTint{0.5f, 0.5f, 0.5f, 1};
const Vec2 kStatusPosition{94, -75};
constexpr double kNativeSizeDelay = 0.1;

}  // namespace

void UIUserItemInBattle::Describe(Fields<UIUserItemInBattle>& fields) {
    using Row = UIUserItemInBattle;
    fields.Add("m_heroIcon", &Row::m_heroIcon)
        .Add("m_userName", &Row::m_userName)
        .Add("m_heroName", &Row::m_heroName)
        .Add("m_wonTimeIcon", &Row::m_wonTimeIcon)
        .Add("m_wonTimeText", &Row::m_wonTimeText)
        .Add("m_hp", &Row::m_hp)
        .Add("m_hpRing", &Row::m_hpRing)
        .Add("m_hpText", &Row::m_hpText)
        .Add("m_order", &Row::m_order)
        .Add("m_orderFlag", &Row::m_orderFlag)
        .Add("m_orderText", &Row::m_orderText)
        .Add("m_lost", &Row::m_lost)
        .Add("m_lostText", &Row::m_lostText)
        .Add("m_status", &Row::m_status)
        .Add("m_statusImage", &Row::m_statusImage)
        .Add("m_selected", &Row::m_selected)
        .Add("m_inView", &Row::m_inView);
}

void UIUserItemInBattle::Show(UserVoPtr userVo) {
    _holdUserVo = std::move(userVo);
    ShowIdentity(*_holdUserVo);
    ShowStreak(_holdUserVo->WinningStreak);
    ShowStanding(*_holdUserVo);
    ShowStatus(*_holdUserVo);
}

// m_selected also stores the state that Selected reads, so both nodes are switched together here.
void UIUserItemInBattle::SetSelected(bool selected) {
    m_selected->SetActive(selected);
    m_inView->SetActive(selected);
}

void UIUserItemInBattle::ShowIdentity(const UserVo& user) {
    const Hero* hero = user.heroVo ? user.heroVo->Conf() : nullptr;
    // Hidden before the hero is checked, so a player without a known hero does not show the
    // previous face.
    m_heroIcon->Owner().SetActive(false);
    if (hero) UIUtils::SetSpriteFromAtlas(m_heroIcon, "HeroIcon", hero->Icon);
    m_heroIcon->SetColor(user.Dead() ? kDeadTint : Color::White());
    m_heroName->SetText(hero ? hero->Name() : "");
    m_userName->SetLiteral(user.NickName);
    m_userName->SetColor(Colors::UserNameColor(&BattleSimulator::Instance(), LoginMgr::Instance().UserId(), user));
}

void UIUserItemInBattle::ShowStreak(int streak) {
    m_wonTimeIcon->Owner().SetActive(false);
    // Widened before abs, because the smallest int has no positive counterpart in int. A streak of
    // -3 reads 3, and 0 leaves the text empty and the icon hidden.
    m_wonTimeText->SetText(streak == 0 ? "" : std::to_string(std::abs(std::int64_t{streak})));
    if (streak == 0) return;
    UIUtils::SetUISprite(m_wonTimeIcon, streak > 0 ? "liansheng" : "lianbai");
    m_wonTimeText->SetColor(ColorHelper::HexToColor(streak > 0 ? Colors::Won : Colors::Lost));
}

void UIUserItemInBattle::ShowStanding(const UserVo& user) {
    // An Order above 0 is a final place and replaces the hit points; until then the ring is filled
    // from Hp against HpOnStart.
    const bool placed = user.Order > 0;
    m_hp->SetActive(!placed);
    m_order->SetActive(placed);
    m_orderText->SetText(placed ? std::to_string(user.Order) : "");
    if (placed) return UIUtils::SetOderFlag(m_orderFlag, user.Order);

    const float fill = FillOf(static_cast<float>(user.Hp), static_cast<float>(user.HpOnStart));
    m_hpRing->SetFillAmount(fill);
    m_hpRing->SetColor(RingColorOf(fill));
    m_hpText->SetText(std::to_string(user.Hp));
}

void UIUserItemInBattle::ShowStatus(const UserVo& user) {
    auto& spinner = m_status->Get<RectTransformRotate>();
    // Comes before the returns below, so a loading spin does not carry over to the next status.
    spinner.Reset();
    m_status->SetActive(false);
    m_lost->SetActive(false);
    if (user.Dead() || user.Order > 0 || user.IsMirror) return;
    if (user.Status == UserVo::LOST) return ShowLoss(user);

    const bool ready = user.Status == UserVo::READY;
    const bool won = user.Status == UserVo::WON;
    const R::BattleStatus status = BattleSimulator::Instance().Status();
    // Follows the loss check, so a loss still shows in these phases. In Battle a ready player gets
    // no icon, while one who has won shows "win" and one who is neither shows a spinning
    // "loading".
    if (status == R::BattleStatus::GoFighting || (ready && status == R::BattleStatus::Battle)) return;

    m_status->SetAnchoredPosition(kStatusPosition);
    m_status->SetActive(true);
    UIUtils::SetUISprite(m_statusImage, won ? "win" : ready ? "prepare" : "loading");
    if (!won && !ready) spinner.Rotate();
    CallLater(kNativeSizeDelay, [this] { m_statusImage->SetNativeSize(); });
}

void UIUserItemInBattle::ShowLoss(const UserVo& user) {
    const auto* feud = BattleSimulator::Instance().ExtraAs<Extra1>();
    const bool doubled = feud && feud->AreEnemies(user.UserId, user.Target);
    // A loss of 5 reads -5, or -5*2 between enemies: the factor is appended and the number stays
    // as it is. When feud is null no factor appears.
    m_lostText->SetText(
        fmt::format("-{0}{1}", user.HpCastCurTurn, doubled ? "<color='#FF2121'>*<size='60'>2</size></color>" : ""));
    m_lost->SetActive(true);
}

}  // namespace Yoln
