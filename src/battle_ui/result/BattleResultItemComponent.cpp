/*
 * Fills one row of the ranking from a player's record. The kind of room decides what the row
 * tells: a bounty room shows the gold won and no streak, other rooms show the crowns and a streak
 * of two or more.
 */
#include "battle_ui/result/BattleResultItemComponent.h"

#include "battle/BattleSimulator.h"
#include "battle/rules/BoxUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/login/LoginMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/LoopAnimations.h"

namespace Yoln {
namespace {

const Vec2 kBountySize{200, 100};
constexpr int kBountyFontSize = 56;
constexpr int kNoBountyFontSize = 36;
constexpr float kCoinScale = 0.8f;
constexpr float kCrownScale = 0.7f;

}  // namespace

void BattleResultItemComponent::Describe(Fields<BattleResultItemComponent>& fields) {
    fields.Add("m_flag", &BattleResultItemComponent::m_flag)
        .Add("m_order", &BattleResultItemComponent::m_order)
        .Add("m_nick", &BattleResultItemComponent::m_nick)
        .Add("m_own", &BattleResultItemComponent::m_own)
        .Add("bgWinStreak", &BattleResultItemComponent::bgWinStreak)
        .Add("lbWinStreak", &BattleResultItemComponent::lbWinStreak)
        .Add("lbAwardCash", &BattleResultItemComponent::lbAwardCash);
}

void BattleResultItemComponent::Show(const UserVo& userVo, bool isBountyRoom) {
    const std::string viewer = LoginMgr::Instance().UserId();
    m_order->SetText(std::to_string(userVo.Order));
    m_flag->Owner().SetActive(false);
    UIUtils::SetOderFlag(m_flag, userVo.Order);
    m_nick->SetLiteral(userVo.NickName);
    m_nick->SetColor(R::UserInBattle::UserNameColor(&BattleSimulator::Instance(), viewer, userVo));
    m_own->SetActive(userVo.UserId == viewer);
    ShowStreak(userVo, isBountyRoom);
    ShowAward(userVo, isBountyRoom);
}

void BattleResultItemComponent::ShowStreak(const UserVo& userVo, bool isBountyRoom) {
    // The larger of the two, so a player with a GameWinningStreak of 0 and a GameLastWinningStreak
    // of 4 still shows 4.
    const int streak = std::max(userVo.GameWinningStreak, userVo.GameLastWinningStreak);
    const bool shown = !isBountyRoom && streak > 1;
    bgWinStreak->Owner().SetActive(shown);
    lbWinStreak->Owner().SetActive(shown);
    if (!shown) return;

    const bool goesOn = BoxUtils::IsWinBoxFromOrder(BattleSimulator::Instance().RoomSize, userVo.Order);
    Node& fire = bgWinStreak->Owner().Child(0);
    // Disables just the image, not its node: the fire is a child of that node and would vanish
    // with it.
    bgWinStreak->SetEnabled(!goesOn);
    fire.SetActive(goesOn);
    if (goesOn) {
        fire.Get<ImageAnimation>().SetColorBuyWins(streak);
    } else {
        UIUtils::SetUISprite(bgWinStreak, "liansheng-end");
    }
    lbWinStreak->SetText(std::to_string(streak));
}

void BattleResultItemComponent::ShowAward(const UserVo& userVo, bool isBountyRoom) {
    Node& award = lbAwardCash->Owner();
    // Outside bounty rooms a negative CurrentCrown hides the award, though its text and icon are
    // still filled in below.
    award.SetActive(isBountyRoom || userVo.CurrentCrown >= 0);
    if (isBountyRoom) award.SetSize(kBountySize);
    if (!isBountyRoom) {
        lbAwardCash->SetText(std::to_string(userVo.Crown));
    } else if (userVo.Bounty > 0) {
        UIExtensions::SetNumber(*lbAwardCash, std::to_string(userVo.Bounty), kBountyFontSize);
    } else {
        UIExtensions::SetText(*lbAwardCash, "无奖励", kNoBountyFontSize);
    }
    // The award may have just been switched off, so the search has to include inactive nodes.
    const auto icon = award.FindInChildren<Image>(Search::IncludeInactive);
    icon->Owner().SetLocalScale(isBountyRoom ? kCoinScale : kCrownScale);
    // The native size depends on the sprite, so it is taken in the callback rather than at once.
    // The local scale then shrinks it: a coin 100 wide appears 80 wide, a crown 70.
    UIUtils::SetUISprite(icon, isBountyRoom ? "gold_coin" : "huangguan", {}, [icon] { icon->SetNativeSize(); });
}

}  // namespace Yoln
