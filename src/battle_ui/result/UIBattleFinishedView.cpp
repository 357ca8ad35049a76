/*
 * Shows one player's place, streak, lightning and earnings after a match, and offers the ways on.
 * The context makes its own copy of the player, with forecast crowns while the match goes on. Draw
 * repaints everything from the context, the account data and the room size. It runs on entry, when
 * the box info changes and when a newer result arrives, so the drawing methods must set both
 * states of whatever they switch. The lightning in the account's battleInfo decides whether the
 * box or the plain way home is offered.
 */
#include "battle_ui/result/UIBattleFinishedView.h"

#include <fmt/core.h>

#include <array>

#include "battle/BattleSimulator.h"
#include "battle/rules/BoxUtils.h"
#include "battle_ui/result/TierChange.h"
#include "battle_ui/result/UIBattleResultContext.h"
#include "core/events/EventMgr.h"
#include "core/localize/i18n.h"
#include "core/scenes/SceneMgr.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/account/DataMgr.h"
#include "net/api/APIMgr.h"
#include "ui/util/UIUtils.h"
#include "ui/widgets/ButtonObject.h"
#include "ui/widgets/LoopAnimations.h"

namespace Yoln {
namespace {

constexpr int kDailyExpCap = 200;
constexpr int kDailyCashCap = 2000;
constexpr int kAmountFontSize = 58;
constexpr int kCapFontSize = 40;
constexpr float kCapTilt = -5;
constexpr float kCapLift = 10;

std::string Ordinal(int place) {
    const char* ending = place == 1 ? "st" : place == 2 ? "nd" : place == 3 ? "rd" : "th";
    return fmt::format("{}<size=40>{}</size>", place, ending);
}

std::string AwardCaption(int place) {
    static constexpr std::array kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    // Place 3 takes index 2, which is 三. A place outside 1 to 10, such as the 0 of a player not
    // yet placed, gets the first numeral instead of reading past the array.
    return fmt::format("第{0}名奖励", kNumerals[place >= 1 && place <= std::ssize(kNumerals) ? place - 1 : 0]);
}

void ShowGroupOf(const Text& label, bool shown) {
    // Switches the parent, so that whatever else it holds comes and goes with the label.
    label.Owner().Parent()->SetActive(shown);
}

}  // namespace

UIBattleFinishedContext::UIBattleFinishedContext(const UserVo& userVo, bool finished)
    : BaseContext(UiType::UIBattleFinishedView), HoldUserVo(CopyWithRewards(userVo)), isBattleFinished(finished) {
    // Writes to the copy made above, so the match's own record keeps its crowns.
    if (!finished) BoxUtils::ForeCastDuanweiCrown(*HoldUserVo, BattleSimulator::Instance().RoomSize);
}

void UIBattleFinishedView::Describe(Fields<UIBattleFinishedView>& fields) {
    fields.Inherit<BaseView>()
        .Add("uIText", &UIBattleFinishedView::uIText)
        .Add("flag", &UIBattleFinishedView::flag)
        .Add("order", &UIBattleFinishedView::order)
        .Add("lbOrder", &UIBattleFinishedView::lbOrder)
        .Add("lbOrderTxt", &UIBattleFinishedView::lbOrderTxt)
        .Add("lbOrderAward", &UIBattleFinishedView::lbOrderAward)
        .Add("lbWins", &UIBattleFinishedView::lbWins)
        .Add("lbWinsAward", &UIBattleFinishedView::lbWinsAward)
        .Add("lbCandys", &UIBattleFinishedView::lbCandys)
        .Add("lbCandyVIP", &UIBattleFinishedView::lbCandyVIP)
        .Add("lbCashs", &UIBattleFinishedView::lbCashs)
        .Add("lbCashVIP", &UIBattleFinishedView::lbCashVIP)
        .Add("lbMedals", &UIBattleFinishedView::lbMedals)
        .Add("lbExMedals", &UIBattleFinishedView::lbExMedals)
        .Add("watch", &UIBattleFinishedView::watch)
        .Add("quit", &UIBattleFinishedView::quit)
        .Add("openBox", &UIBattleFinishedView::openBox)
        .Add("finish_bang", &UIBattleFinishedView::finish_bang)
        .Add("blueFire", &UIBattleFinishedView::blueFire);
}

void UIBattleFinishedView::OnCreate() {
    // Read once, before ShowCapped moves the label. Read again on a later draw, the height could
    // already contain the lift, and the lifts would add up.
    _amountY = lbCandys->Owner().AnchoredPosition().y;
    watch->SetOnClick([this] { Watch(); });
    openBox->SetOnClick([this] { OpenBox(); });
    quit->SetOnClick([] {
        APIMgr::Instance().LeaveBattle();
        SceneMgr::Instance().Switch2HomeScene();
    });
}

void UIBattleFinishedView::Enter(const ContextPtr& context) {
    OneShotView::Enter(context);
    _context = std::static_pointer_cast<UIBattleFinishedContext>(context);
    Draw();
    Listen(EventConst::UpdateUserBoxInfo, *this, [this] { Draw(); });
    Listen(EventConst::BattleEnd_TryOpenResultView, *this, [this](const std::shared_ptr<UIBattleResultContext>& newer) {
        // Shares the copy made for the newer ranking, which already carries the rewards and, if
        // the match still goes on, the forecast. That is why none is made here.
        _context->HoldUserVo = newer->myUserVo;
        _context->isBattleFinished = newer->IsBattleFinished;
        Draw();
    });
}

void UIBattleFinishedView::Exit(const ContextPtr& context) {
    UnlistenAll(*this);
    OneShotView::Exit(context);
}

void UIBattleFinishedView::ButtonVisiable(bool visiable) {
    // Works by scale because Draw owns the active flags: showing the buttons again does not bring
    // back one that Draw switched off.
    for (const auto& button : {watch, quit, openBox}) button->Owner().SetLocalScale(visiable ? 1.f : 0.f);
}

void UIBattleFinishedView::Draw() {
    const UserVo& player = *_context->HoldUserVo;
    const bool finished = _context->isBattleFinished;
    // The size decides both what counts as a win and the lightning amounts, so one draw has to use
    // a single value for all its parts. A finished match takes it from the account instead of the
    // simulator.
    const int roomSize = finished ? DataMgr::Instance().UnLockRoomSize() : BattleSimulator::Instance().RoomSize;
    const bool won = BoxUtils::IsWinBoxFromOrder(roomSize, player.Order);
    DrawVerdict(player, won);
    DrawLightning(player, roomSize, won);
    DrawEarnings(player);
    watch->Owner().SetActive(!finished);
}

void UIBattleFinishedView::DrawVerdict(const UserVo& player, bool won) {
    order->SetText(std::to_string(player.Order));
    flag->Owner().SetActive(false);
    UIUtils::SetOderFlag(flag, player.Order);

    // First place gets the winner's title, ribbon and sound even where `won` is false.
    const bool first = player.Order == 1;
    if (first) {
        // The special title is for a first place with Hp still equal to HpOnStart; other first
        // places get the localized one.
        uIText->SetText(player.Hp == player.HpOnStart ? "登峰造极 完美吃鸡" : i18n::_("battle_result_title"));
    } else {
        uIText->SetText(won ? "胜利" : "失败");
    }
    // Gold is for a win only.
    UIUtils::SetUISprite(uIText->Owner().Parent()->Get<Image>(), first || won ? "ribbon_gold" : "ribbon_blue");
    finish_bang->SetActive(first || won);
    SoundManager::Instance().PlaySound(first || won ? "玩家胜利声" : "玩家失败声");
}

void UIBattleFinishedView::DrawLightning(const UserVo& player, int roomSize, bool won) {
    lbOrder->SetText(Ordinal(player.Order));
    lbOrderTxt->SetText(AwardCaption(player.Order));
    lbOrderAward->SetText(fmt::format("+{}", BoxUtils::GetOrderExLighting(roomSize, player.Order)));

    const int streak = std::max(player.GameWinningStreak, player.GameLastWinningStreak);
    const int bonus = BoxUtils::GetWinningStreakExLighting(roomSize, streak);
    lbWins->SetText(std::to_string(streak));
    lbWinsAward->SetText(fmt::format("+{}", bonus));
    blueFire->SetColorBuyWins(streak);

    const auto& standing = DataMgr::Instance().battleInfo;
    // Without a standing, or with no lightning in it, both award groups are hidden. The two
    // buttons at the end are switched oppositely, so exactly one of quit and openBox is active.
    const bool charged = standing && standing->lightning > 0;
    ShowGroupOf(*lbOrder, charged);
    ShowGroupOf(*lbWins, charged && won && bonus > 0);
    quit->Owner().SetActive(!charged);
    openBox->Owner().SetActive(charged);
}

void UIBattleFinishedView::DrawEarnings(const UserVo& player) {
    const DataMgr& account = DataMgr::Instance();
    ShowCapped(*lbCandys, player.Exp + player.V_Exp, account.lootExpToday, kDailyExpCap);
    ShowCapped(*lbCashs, player.Diamond + player.V_Diamond, account.lootCashToday, kDailyCashCap);
    lbCandyVIP->SetActive(player.V_Exp > 0);
    lbCashVIP->SetActive(player.V_Diamond > 0);

    ShowGroupOf(*lbMedals, account.GetUserDuanwei() != nullptr);
    lbMedals->SetText(std::to_string(player.Crown));
    lbExMedals->Owner().SetActive(player.InTeam);
    lbExMedals->SetText(fmt::format("+{}", kTeamCrowns));
}

void UIBattleFinishedView::ShowCapped(Text& label, int earned, std::int64_t earnedToday, int cap) const {
    // With a cap of 200, 180 today plus 30 earned shows the cap notice, while 150 plus 30 shows
    // 30. The second test makes a difference only if `earned` is negative.
    const bool capped = earnedToday + earned >= cap || earnedToday >= cap;
    if (capped) {
        UIExtensions::SetText(label, "已达\n上限", kCapFontSize);
    } else {
        UIExtensions::SetNumber(label, std::to_string(earned), kAmountFontSize);
    }
    Node& node = label.Owner();
    // Tilt and height are set in both cases, and the height starts from the template's, so a later
    // draw can return a capped label to its plain look.
    node.SetLocalEuler({0, 0, capped ? kCapTilt : 0});
    node.SetAnchoredPosition({node.AnchoredPosition().x, _amountY + (capped ? kCapLift : 0)});
}

void UIBattleFinishedView::Watch() {
    BattleSimulator::Instance().SetWatchMode(true);
    // A finished match leaves nothing to watch, so the tap goes on as the box button does.
    if (_context->isBattleFinished) return OpenBox();
    CloseSelf();
    BattleSimulator::Instance().ChooseHomeToWatch();
}

void UIBattleFinishedView::OpenBox() {
    CloseSelf();
    BoxUtils::TryOpenBox();
    APIMgr::Instance().LeaveBattle();
    BattleSimulator::Instance().Quit();
}

}  // namespace Yoln
